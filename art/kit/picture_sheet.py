"""What an art module hands to the baker."""

from dataclasses import dataclass, field
from pathlib import Path

from .svg import join


def centred(width, height):
    """The rectangle of this size whose middle is the origin."""
    return (-width / 2, -height / 2, width, height)


@dataclass(frozen=True)
class Picture:
    """One drawing. Rectangles are (x, y, width, height) in reference pixels."""

    drawing: str
    canvas: tuple = centred(400, 400)  # Room to draw in; the picture is cropped to what was drawn.
    frame: tuple | None = None  # Keeps exactly this rectangle instead.
    border: tuple | None = None  # Left, top, right and bottom, for nine-slicing.
    scale: float = 2
    pixels_per_unit: float = 100


class Sheet:
    """Pictures for the folder `<build>/<root>/<folder>`. Keyword arguments are defaults for the fields of Picture."""

    def __init__(self, folder, root="content/Pictures", **defaults):
        self.folder = Path(root, folder)
        self.pictures = {}
        self.hooks = []
        self._defaults = defaults

    def add(self, name, *parts, **options):
        if name in self.pictures:
            raise ValueError(f"{self.folder}/{name} is drawn twice")
        self.pictures[name] = Picture(join(parts), **{**self._defaults, **options})

    def picture(self, **options):
        """Decorator: adds what a function draws, under the function's name."""

        def register(draw):
            self.add(draw.__name__, draw(), **options)
            return draw

        return register

    def after_bake(self, hook):
        """Decorator: calls `hook(baked)` with a BakedSheet once the pictures are on disk."""
        self.hooks.append(hook)
        return hook


@dataclass
class BakedSheet:
    """A sheet's pictures on disk, and the way to make further files from them."""

    build: Path
    folder: Path
    index: dict = field(default_factory=dict)  # Each picture's entry in index.json.
    outputs: list = field(default_factory=list)

    def png(self, name):
        return self.build / self.folder / f"{name}.png"

    def output(self, relative_path):
        """Where to write a generated file. The baker removes it when the sheet no longer makes it."""
        self.outputs.append(str(relative_path))
        path = self.build / relative_path
        path.parent.mkdir(parents=True, exist_ok=True)
        return path
