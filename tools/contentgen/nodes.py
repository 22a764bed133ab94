"""Builders for the scene and template format (docs/content.md): nodes, components, instances."""

# Effects carry the engine's particle system; the level's sun is a Light. Both can be switched off
# while an engine build lacks the component.
USE_PARTICLES = True
USE_LIGHTS = True


def num(value):
    """A coordinate as the files write it: three decimals, whole numbers without a fraction."""
    rounded = round(float(value), 3)
    if rounded == int(rounded):
        return int(rounded)
    return rounded


def vec(values):
    return [num(v) for v in values]


def node(name, position=None, rotation=None, scale=None, components=None, children=None, layer=None,
         active=None):
    """A node with only the fields that differ from the defaults, in the documented order."""
    result = {"name": name}
    if active is not None:
        result["active"] = active
    if layer is not None:
        result["layer"] = layer
    if position is not None and any(num(v) != 0 for v in position):
        result["position"] = vec(position)
    if rotation is not None and any(num(v) != 0 for v in rotation):
        result["rotation"] = vec(rotation)
    if scale is not None and any(num(v) != 1 for v in scale):
        result["scale"] = vec(scale)
    if components:
        result["components"] = components
    if children:
        result["children"] = children
    return result


def component(type_name, fields=None):
    result = {"type": type_name}
    if fields:
        result["fields"] = fields
    return result


def renderer(mesh, color, cast_shadows=True):
    fields = {"mesh": mesh, "color": color}
    if not cast_shadows:
        fields["castShadows"] = False
    return component("MeshRenderer", fields)


def mesh(name, shape, color, position=None, scale=None, rotation=None, cast_shadows=True):
    """A leaf node that draws one primitive. Joints stay unscaled; only these leaves carry scale."""
    return node(name, position=position, rotation=rotation, scale=scale,
                components=[renderer(shape, color, cast_shadows)])


def rigidbody(mass=1.0):
    return component("Rigidbody", {"mass": num(mass)})


def box_collider(center=(0, 0, 0), size=(1, 1, 1), trigger=False):
    fields = {}
    if any(num(v) != 0 for v in center):
        fields["center"] = vec(center)
    fields["size"] = vec(size)
    if trigger:
        fields["isTrigger"] = True
    return component("BoxCollider", fields)


def instance(template, name=None, position=None, rotation=None, overrides=None, active=None):
    result = {"template": template}
    if name is not None:
        result["name"] = name
    if position is not None:
        result["position"] = vec(position)
    if rotation is not None:
        result["rotation"] = vec(rotation)
    if active is not None:
        result["active"] = active
    if overrides:
        result["overrides"] = overrides
    return result


def template_file(root):
    return {"name": root["name"], "nodes": [root]}


def bar_along_z(name, color, diameter, length, center):
    """A cylinder lying along +Z (the unit cylinder stands along Y, 2 high)."""
    return mesh(name, "Cylinder", color, position=center, scale=(diameter, length / 2, diameter),
                rotation=(90, 0, 0))


def bar_along_x(name, color, diameter, length, center):
    return mesh(name, "Cylinder", color, position=center, scale=(diameter, length / 2, diameter),
                rotation=(0, 0, 90))


def upright(name, color, diameter, height, base, shape="Cylinder"):
    """A cylinder or capsule standing on `base`."""
    x, y, z = base
    return mesh(name, shape, color, position=(x, y + height / 2, z), scale=(diameter, height / 2, diameter))
