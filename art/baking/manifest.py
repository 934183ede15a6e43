"""Remembers what each art module was made from and what it made."""

import functools
import hashlib
import json
from dataclasses import dataclass, field
from pathlib import Path

ART = Path(__file__).resolve().parent.parent


@functools.cache
def digest(source):
    path = ART / source
    return hashlib.sha256(path.read_bytes()).hexdigest() if path.exists() else None


@dataclass
class Record:
    sources: dict = field(default_factory=dict)  # Path under art/ -> digest.
    outputs: list = field(default_factory=list)  # Paths under the build folder.
    indexes: dict = field(default_factory=dict)  # Folder -> picture -> entry for index.json.


class Manifest:
    def __init__(self, build):
        self._build = build
        self._path = build / "art_manifest.json"
        saved = json.loads(self._path.read_text()) if self._path.exists() else {}
        self.records = {source: Record(**fields) for source, fields in saved.items()}
        self._earlier_files = self._files()

    def is_current(self, source):
        record = self.records.get(source)
        return (
            record is not None
            and all(digest(name) == known for name, known in record.sources.items())
            and all((self._build / output).exists() for output in record.outputs)
        )

    def commit(self):
        """Removes the files that no module makes any more, then writes the folders' indexes and the manifest."""
        self.records = {source: record for source, record in self.records.items() if (ART / source).exists()}
        for stale in self._earlier_files - self._files():
            (self._build / stale).unlink(missing_ok=True)
        for index_file, entries in self._indexes().items():
            _write_json(self._build / index_file, entries)
        _write_json(self._path, {source: vars(record) for source, record in self.records.items()})

    def _indexes(self):
        """Several modules may draw for one folder."""
        merged = {}
        for record in self.records.values():
            for folder, entries in record.indexes.items():
                merged.setdefault(f"{folder}/index.json", {}).update(entries)
        return merged

    def _files(self):
        return {output for record in self.records.values() for output in record.outputs} | set(self._indexes())


def _write_json(path, value):
    content = json.dumps(value, sort_keys=True)
    if path.exists() and path.read_text() == content:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    unfinished = path.with_suffix(".tmp")
    unfinished.write_text(content)
    unfinished.replace(path)
