# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# python_programs: prints, one a line, every Python file git tracks, with a .py suffix or picked
# by its #! line, as the tests and scripts that run as commands have none. script/check-style
# checks them and script/format formats them, so that both read the same list.
python_programs() {
  local file first
  while IFS= read -r file; do
    [[ -f $file ]] || continue  # deleted, not yet committed
    IFS= read -r first <"$file" || true
    if [[ $first =~ ^\#!.*[/\ ]python3?$ || $file == *.py ]]; then
      printf '%s\n' "$file"
    fi
  done < <(git ls-files)
}
