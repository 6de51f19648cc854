#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Stavello developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced, not run, by the wrappers that start a display server for the window tests
# (tests/ui/run-under-weston, tests/windows/run-under-xvfb), which wait for it the same way.
#   wait_until_ready <what> <pid> <log> <check> [arguments...]
# returns once the check succeeds; fails, with the server's log and a message on standard error,
# if the server started as <pid> exits first, or is not ready in time.

# A busy machine starts any of them in well under a second; this only bounds one that never
# comes up, well inside a test's own time limit.
readonly ready_deadline_seconds=20

wait_until_ready() {
  local what=$1 pid=$2 log=$3
  shift 3
  local deadline=$((SECONDS + ready_deadline_seconds))
  until "$@"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      cat "$log" >&2 2>/dev/null || true
      echo "${0##*/}: $what exited before it was ready" >&2
      return 1
    fi
    if ((SECONDS >= deadline)); then
      cat "$log" >&2 2>/dev/null || true
      echo "${0##*/}: $what was not ready within ${ready_deadline_seconds} s" >&2
      return 1
    fi
    sleep 0.05
  done
}
