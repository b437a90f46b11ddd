# Sourced by build.sh and test.sh: the number of parallel jobs, VOSK_JOBS or every core.
vosk_jobs="${VOSK_JOBS:-$(nproc)}"
if ! [[ "$vosk_jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "VOSK_JOBS must be a whole number of jobs, 1 or more, not '$vosk_jobs'" >&2
  exit 2
fi
