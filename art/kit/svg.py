"""SVG elements as strings, and the definitions (gradients, filters, clips) that they refer to."""

import hashlib
import re

_REFERENCE = re.compile(r"url\(#(d[0-9a-f]{12})\)")
_definitions = {}


def number(value):
    return f"{round(value, 3) + 0:g}"


def element(tag, *children, **attributes):
    """One element. `stroke_width=2` becomes `stroke-width="2"`; attributes that are None are left out."""
    written = "".join(
        f' {name.replace("_", "-")}="{number(value) if isinstance(value, float) else value}"'
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{join(children)}</{tag}>"


def join(parts):
    """Flattens drawings nested in lists and generators, back to front. None and False draw nothing."""
    if isinstance(parts, str):
        return parts
    return "".join(join(part) for part in parts if part)


def define(tag, *children, **attributes):
    """Registers a definition under a name made from its content, and returns the `url(...)` that refers to it."""
    content = join(children)
    name = "d" + hashlib.sha256(element(tag, content, **attributes).encode()).hexdigest()[:12]
    _definitions[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def definition(url):
    """The markup that `define` registered."""
    return _definitions[_REFERENCE.fullmatch(url)[1]]


def _used_definitions(markup):
    names = set(_REFERENCE.findall(markup))
    return names.union(*(_used_definitions(_definitions[name]) for name in names))


def document(drawing, view, scale):
    """A whole SVG file that shows the rectangle `view` (x, y, width, height) of a drawing."""
    definitions = element("defs", (_definitions[name] for name in sorted(_used_definitions(drawing))))
    return element(
        "svg",
        definitions,
        drawing,
        xmlns="http://www.w3.org/2000/svg",
        width=round(view[2] * scale),
        height=round(view[3] * scale),
        viewBox=" ".join(map(number, view)),
    )
