#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints the time a build of the tree stamps on what it makes, in seconds since 1970, as
# reproducible builds define SOURCE_DATE_EPOCH: the one the environment gives, else the time of
# the last commit, else, outside a git checkout, the date of the newest changelog entry.
#   source-date-epoch.sh <source directory>
set -euo pipefail
source_dir=$1
if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then
  echo "$SOURCE_DATE_EPOCH"
elif [[ -e $source_dir/.git ]]; then
  git -C "$source_dir" log -1 --format=%ct
else
  dpkg-parsechangelog -l "$source_dir/data/changelog" -S Timestamp
fi
