#!/usr/bin/env python3
"""A paper model of the first levels, read from the content: what the balance report measures, guessed.

For every level it prints the weapon the level is balanced for, a walker's health for a player who
carries that weapon (and one step behind or ahead), the zombies of the level and their total health,
the stage reward as a multiple of the next price, and the gun a player who wins every level and
spends every coin at each board would carry when the level starts (the board merges all it can).
Levels past the list are drawn at random from the levels allowed for it, with the game's weights.

    python3 tools/balance_model.py [--levels 30] [--content content] [--seed 1]

The numbers are a first guess for tuning; the balance report (zombie-merge-tool balance) plays them.
"""
import argparse
import json
import pathlib
import random
import re


def load(path):
    text = path.read_text()
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return json.loads(re.sub(r"^\s*//.*$", "", text, flags=re.M))


def walk(nodes, prefix=""):
    for node in nodes:
        name = node.get("name") or pathlib.Path(node.get("template", "?")).stem
        yield prefix + name, node
        yield from walk(node.get("children", []), prefix + name + "/")


class Content:
    def __init__(self, root):
        self.root = root
        configs = load(root / "configs/GameConfigs.json")
        self.configs = configs
        self.weapons = load(root / "configs/WeaponsDataContainer.json")["_weapons"]
        self.order = [weapon["Type"] for weapon in self.weapons]
        self.expected = [entry["ExpectedWeapon"] for entry in load(root / "configs/LevelsDataContainer.json")["_levelsData"]]
        self.cost = load(root / "configs/UpgradesController.json")["PlayerDatas"]["WeaponCost"]
        self.kinds = {path.stem: load(path) for path in (root / "configs/EnemyConfigs").glob("*.json")}
        self.preset = load(root / "configs/LevelsPreset.json")["levels"]
        self.scenes = {item["sceneName"]: self.stages(item["sceneName"]) for item in self.preset}

    def stages(self, scene):
        nodes = dict(walk(load(self.root / f"scenes/levels/{scene}.json")["nodes"]))
        controller = next(c for c in nodes["Stage"]["components"] if c["type"] == "LevelDesignController")
        result = []
        for stage in controller["fields"]["Stages"]:
            kinds = [pathlib.Path(nodes[path]["template"]).stem for path in stage["EnemiesGroup"]["Enemies"]]
            result.append((stage["HasMergeOnStage"], kinds))
        return result

    def price(self, bought):
        return int(self.cost[min(bought, len(self.cost) - 1)])

    def health(self, kind, level, carried):
        """The zombie's health: TimeToKill seconds of one ray of the expected weapon, scaled by the gap."""
        expected = self.expected[min(level - 1, len(self.expected) - 1)]
        weapon = self.weapons[self.order.index(expected)]
        gap = self.order.index(expected) - carried
        factor = 1.25 ** gap if gap > 0 else 0.75 ** -gap
        return self.configs["TotalZombiesHealthMultiplier"] * factor * weapon["Damage"] / weapon["ShootingRate"] * \
            self.kinds[kind]["TimeToKill"]

    def reward_factor(self, level):
        step = self.configs["LevelOfIncrease"]
        steps = (level - 1) // step if step else 0
        return self.configs["LevelsMultiplierIncrease"] * (steps + 1) * self.configs["RewardForZombieMultiplier"]


def level_scenes(content, levels, seed):
    """The list in order, then random picks with the level manager's weights."""
    rng = random.Random(seed)
    names = [item["sceneName"] for item in content.preset]
    weights = {item["sceneName"]: 1.0 for item in content.preset if item["isAllowForRandomSelection"]}
    for level in range(1, levels + 1):
        if level <= len(names):
            yield names[level - 1]
            continue
        r = rng.uniform(0, sum(weights.values()))
        running = 0.0
        for name, weight in weights.items():
            if running <= r <= running + weight:
                break
            running += weight
        for other in weights:
            weights[other] += 0.05
        weights[name] = 0.0
        yield name


class Board:
    """Twelve cells; every purchase is the first weapon, and equal pairs merge while they can."""

    def __init__(self, weapon_count):
        self.counts = [0] * weapon_count
        self.best = 0

    def add(self):
        self.counts[0] += 1
        for tier in range(len(self.counts) - 1):
            pairs = self.counts[tier] // 2
            self.counts[tier] -= 2 * pairs
            self.counts[tier + 1] += pairs
        self.best = max(self.best, max(t for t, n in enumerate(self.counts) if n))

    def full(self):
        return sum(self.counts) >= 12


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=pathlib.Path(__file__).resolve().parent.parent / "content", type=pathlib.Path)
    parser.add_argument("--levels", type=int, default=30)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    content = Content(args.content)
    board = Board(len(content.order))
    board.add()
    board.add()  # the tutorial's two pistols
    coins, bought = 0, 1
    print("level scene    expected  carried   walker(ahead/even/behind)  zombies  total hp  reward x price  coins/price")
    for level, scene in enumerate(level_scenes(content, args.levels, args.seed), start=1):
        carried = board.best
        stages = content.scenes[scene]
        kinds = [kind for _, group in stages for kind in group]
        expected = content.expected[min(level - 1, len(content.expected) - 1)]
        walker = [content.health("Walker", level, content.order.index(expected) + d) for d in (1, 0, -1)]
        total = sum(content.health(kind, level, carried) for kind in kinds)
        start_ratio = coins / max(1, content.price(bought))
        for merge, group in stages:
            if merge:
                while coins >= content.price(bought) and not board.full():
                    coins -= content.price(bought)
                    bought += 1
                    board.add()
            coins += int(content.reward_factor(level) * content.price(bought))
        print(f"{level:5d} {scene:8s} {expected:9s} {content.order[carried]:9s} "
              f"{walker[0]:6.0f}/{walker[1]:5.0f}/{walker[2]:5.0f} {len(kinds):9d} {total:9.0f} "
              f"{content.reward_factor(level):14.2f} {start_ratio:12.1f}")


if __name__ == "__main__":
    main()
