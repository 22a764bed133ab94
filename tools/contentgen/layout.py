"""Content JSON laid out like engine::ContentJsonWriter: an object or array that fits on its line
(indentation and key included, at most WIDTH characters) is written on one line, anything longer
opens up with one member per line, indented by two spaces."""
import json
import pathlib

WIDTH = 110
INDENT = 2


def compact(value) -> str:
    # json.dumps writes numbers the way the C++ writer does for the values used here (shortest
    # round-trip form: 0.5, 12.0, 1e-05) and keeps key order.
    return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)


def layout(value, indent: int = 0, prefix: int = 0) -> str:
    text = compact(value)
    is_container = isinstance(value, (dict, list))
    if not is_container or not value or indent + prefix + len(text) <= WIDTH:
        return text
    inner = " " * (indent + INDENT)
    lines = []
    if isinstance(value, dict):
        for key, member in value.items():
            key_text = json.dumps(key, ensure_ascii=False) + ": "
            lines.append(inner + key_text + layout(member, indent + INDENT, len(key_text)))
        return "{\n" + ",\n".join(lines) + "\n" + " " * indent + "}"
    for member in value:
        lines.append(inner + layout(member, indent + INDENT, 0))
    return "[\n" + ",\n".join(lines) + "\n" + " " * indent + "]"


def write_json(path: pathlib.Path, document) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(layout(document) + "\n", encoding="utf-8")
