"""The design-table format: three header lines (columns, types, a note), then rows of cells split at "|"; CRLF."""

HEADER_LINES = 3
LINE_END = "\r\n"
COMMENT_MARKS = ("|", "//", "##")


class ContentError(Exception):
    """A fault in a source file, worded for whoever edits that file."""


def write(path, note, rows):
    """Writes rows, each a dict from column name to value."""
    types = ("int" if isinstance(cell, int) else "text" for cell in rows[0].values())
    lines = ["|".join(rows[0]), "|".join(types), note]
    lines += ["|".join(map(str, row.values())) for row in rows]
    path.write_bytes("".join(line + LINE_END for line in lines).encode())


def read(path):
    """The rows of a table, each a dict from column name to text."""
    *lines, rest = path.read_bytes().decode().split(LINE_END)
    if rest or any("\n" in line for line in lines):
        raise ContentError(f"{path}: every line must end with CRLF")
    columns = lines[0].split("|")
    rows = []
    for number, line in enumerate(lines[HEADER_LINES:], HEADER_LINES + 1):
        if not line or line.startswith(COMMENT_MARKS):
            continue
        cells = line.split("|")
        if len(cells) != len(columns):
            raise ContentError(f"{path}:{number}: {len(cells)} cells for {len(columns)} columns")
        rows.append(dict(zip(columns, cells)))
    return rows
