# poll TRIES COMMAND...: runs the command every 0.25 s until it succeeds,
# at most TRIES times; for states that other processes bring about.
poll() { # TRIES COMMAND...: retries every 0.25 s
  local tries=$1 _
  shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.25; done
  return 1
}
