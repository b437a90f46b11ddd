# Sourced by test.sh and run.sh. Under sudo only the packages need root, and a root-owned build/
# would stop the user's later builds: as_user runs a command as the user who called sudo (the
# environment goes along, with that user's own home), else as it is; as_user_prefix is the words
# it puts in front, for exec.
as_user_prefix=()
if [ "$(id -u)" = 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  as_user_prefix=(sudo -H -E -u "$SUDO_USER" --)
fi
as_user() {
  "${as_user_prefix[@]}" "$@"
}
