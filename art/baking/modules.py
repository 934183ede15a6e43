"""Bakes the sheets of one art module."""

import importlib
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from baking.manifest import ART, Record, digest
from baking.render import render
from kit import BakedSheet


def bake_module(source, build, threads):
    """Must run in a process of its own: whatever is imported by the end counts as the module's sources."""
    module = importlib.import_module(".".join(Path(source).with_suffix("").parts))
    sheets = [module.sheet] if hasattr(module, "sheet") else getattr(module, "sheets", [])
    record = Record()
    for sheet in sheets:
        baked = _bake_sheet(sheet, build, threads)
        record.outputs += baked.outputs
        record.indexes.setdefault(str(sheet.folder), {}).update(baked.index)
    record.sources = {name: digest(name) for name in _imported_sources()}
    return record


def _bake_sheet(sheet, build, threads):
    baked = BakedSheet(build, sheet.folder)
    with ThreadPoolExecutor(threads) as pool:
        renders = {name: pool.submit(render, picture) for name, picture in sheet.pictures.items()}
    for name, rendering in renders.items():
        try:
            cached, baked.index[name] = rendering.result()
        except ValueError as error:
            raise ValueError(f"{sheet.folder}/{name}: {error}") from None
        shutil.copyfile(cached, baked.output(sheet.folder / f"{name}.png"))
    for hook in sheet.hooks:
        hook(baked)
    return baked


def _imported_sources():
    files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
    paths = (Path(file).resolve() for file in files if file)
    return sorted({str(path.relative_to(ART)) for path in paths if path.is_relative_to(ART) and path.is_file()})
