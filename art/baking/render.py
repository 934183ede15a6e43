"""Turns one picture into a PNG, through a cache that checkouts share."""

import hashlib
import io
import os
import struct
import subprocess
import tempfile
import zlib
from pathlib import Path

from PIL import Image, ImageChops

from kit.svg import document

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache", "hollivar", "art")
RECIPE = Path(__file__).read_bytes()  # Part of every key, so that a change to this file renders afresh.
RGBA, FILTER_UP = 6, b"\2"


def render(picture):
    """Returns the cached PNG and the picture's entry for index.json."""
    view = picture.frame or picture.canvas
    svg = document(picture.drawing, view, picture.scale).encode()
    crop = picture.frame is None
    cached = CACHE / f"{hashlib.sha256(RECIPE + bytes([crop]) + svg).hexdigest()}.png"
    if not cached.exists():
        image = _rasterise(svg)
        box = _drawn_box(image) if crop else (0, 0, *image.size)
        _store(_encode(image.crop(box), box), cached)
    with Image.open(cached) as image:
        box = [int(side) / picture.scale for side in image.info["box"].split()]
    return cached, _describe(picture, view, box)


def _rasterise(svg):
    result = subprocess.run(["rsvg-convert"], input=svg, capture_output=True, check=False)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode().strip())
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def _drawn_box(image):
    """The bounds of the drawing, with one clear pixel around them to keep a turned sprite's edges smooth."""
    box = image.getchannel("A").getbbox()
    if box is None:
        raise ValueError("nothing is drawn on the canvas")
    left, top, right, bottom = box
    if left == 0 or top == 0 or right == image.width or bottom == image.height:
        raise ValueError("the drawing touches the edge of its canvas; give it a larger canvas or a frame")
    return left - 1, top - 1, right + 1, bottom + 1


def _encode(image, box):
    """A PNG with every row given as its difference from the one above, which decodes twice as fast as the usual mix."""

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    above = image.crop((0, -1, image.width, image.height - 1))
    differences, stride = ImageChops.subtract_modulo(image, above).tobytes(), image.width * 4
    rows = b"".join(FILTER_UP + differences[start : start + stride] for start in range(0, len(differences), stride))
    return (
        b"\x89PNG\r\n\x1a\n"
        + chunk(b"IHDR", struct.pack(">II5B", *image.size, 8, RGBA, 0, 0, 0))
        + chunk(b"tEXt", b"box\0" + " ".join(map(str, box)).encode())
        + chunk(b"IDAT", zlib.compress(rows, 5))
        + chunk(b"IEND", b"")
    )


def _store(png, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, delete=False) as file:
        file.write(png)
    os.replace(file.name, path)


def _describe(picture, view, box):
    left, top, right, bottom = box
    width, height = right - left, bottom - top
    entry = {
        "size": [round(width, 3), round(height, 3)],
        "pivot": [round(-(view[0] + left) / width, 5), round((view[1] + bottom) / height, 5)],
        "pixelsPerUnit": round(picture.pixels_per_unit, 5),
    }
    if picture.border:
        entry["border"] = list(picture.border)
    return entry
