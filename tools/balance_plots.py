#!/usr/bin/python3
"""Plots of a balance report: DIR/attempts.csv in, four PNGs into DIR.

Run by `zombie-merge-tool balance` with /usr/bin/python3, which sees Debian's python3-matplotlib.
    winrate.png  first-attempt win rate by level, one line per policy
    fighttime.png  median fight seconds of a level attempt by level
    coins.png  median coins at a level's first attempt against the price on BUY (log scale)
    weapon.png  median best weapon tier at a level's first attempt
"""
import csv
import statistics
import sys
from collections import defaultdict
from pathlib import Path

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

COLOURS = {"novice": "#d9534f", "average": "#f0ad4e", "skilled": "#5cb85c"}


def read(folder):
    with open(folder / "attempts.csv", newline="") as file:
        return list(csv.DictReader(file))


def by_policy_level(rows, value, first_only):
    series = defaultdict(lambda: defaultdict(list))
    for row in rows:
        if first_only and row["attempt"] != "1":
            continue
        series[row["policy"]][int(row["level"])].append(value(row))
    return series


def line_plot(folder, name, title, ylabel, series, reduce, log=False, extra=None):
    figure, axes = plt.subplots(figsize=(9, 4.5), dpi=100)
    for policy, levels in series.items():
        xs = sorted(levels)
        axes.plot(xs, [reduce(levels[x]) for x in xs], marker="o", markersize=3, label=policy,
                  color=COLOURS.get(policy))
    if extra:
        extra(axes)
    axes.set_title(title)
    axes.set_xlabel("level")
    axes.set_ylabel(ylabel)
    if log:
        axes.set_yscale("symlog", linthresh=10)
    axes.grid(alpha=0.3)
    axes.legend()
    figure.tight_layout()
    figure.savefig(folder / name)
    plt.close(figure)


def main():
    if len(sys.argv) != 2:
        print("usage: balance_plots.py DIR", file=sys.stderr)
        return 2
    folder = Path(sys.argv[1])
    rows = read(folder)
    if not rows:
        print(f"balance_plots.py: {folder}/attempts.csv has no attempts", file=sys.stderr)
        return 2
    wins = by_policy_level(rows, lambda r: 100.0 if r["result"] == "won" else 0.0, True)
    # The whole scale: a dip from 100% to 93% must not fill the height as a fall to zero would.
    line_plot(folder, "winrate.png", "First-attempt win rate", "% of seeds", wins, statistics.mean,
              extra=lambda axes: axes.set_ylim(0, 105))
    fights = by_policy_level(rows, lambda r: float(r["fight_seconds"]), False)
    line_plot(folder, "fighttime.png", "Fight time of a level attempt (median)", "seconds", fights,
              statistics.median)
    coins = by_policy_level(rows, lambda r: float(r["coins_before"]), True)
    prices = by_policy_level(rows, lambda r: float(r["price"]), True)

    def price_lines(axes):
        for policy, levels in prices.items():
            xs = sorted(levels)
            axes.plot(xs, [statistics.median(levels[x]) for x in xs], linestyle="--", linewidth=1,
                      color=COLOURS.get(policy), label=f"{policy}: price")

    line_plot(folder, "coins.png", "Coins at a level's start (solid) against the price on BUY (dashed)", "coins",
              coins, statistics.median, log=True, extra=price_lines)
    weapons = by_policy_level(rows, lambda r: float(r["best_weapon"]), True)
    line_plot(folder, "weapon.png", "Best weapon's tier at a level's first attempt (median)", "tier (0 = first)",
              weapons, statistics.median)
    return 0


if __name__ == "__main__":
    sys.exit(main())
