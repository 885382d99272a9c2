#!/bin/sh
# The build script of the README's commands, run with stand-ins for the package tools and cmake:
# its standard output stays empty whatever they print, and a failed install or build gives the
# statuses 4 and 5, which the programs never use.
# Usage: sh build-script-test.sh PROJECT_DIR
project=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
fail=0

stub() { printf '#!/bin/sh\n%s\n' "$2" > "$stubs/$1"; chmod +x "$stubs/$1"; }

# One case: the stand-ins' behaviour, then the status the script must give.
expect() {
  want=$1 label=$2
  out=$(PATH="$stubs:$PATH" sh "$project/scripts/build.sh" "$stubs/build" all 2>/dev/null)
  got=$?
  if [ "$got" != "$want" ]; then echo "$label: status $got, expected $want"; fail=1; fi
  if [ -n "$out" ]; then echo "$label: wrote on stdout: $out"; fail=1; fi
}

stub cmake 'echo "[ 46%] Built target gerolan_model"; exit 0'
stub dpkg-query 'echo "install ok installed"'
expect 0 "packages present, build succeeds"

stub cmake 'echo "[ 46%] Built target gerolan_model"; echo "make: *** [all] Error 2"; exit 2'
expect 5 "build fails"

stub dpkg-query 'exit 1'
stub apt-get 'echo "Reading package lists..."; echo "E: Unable to locate package"; exit 100'
stub sudo 'exec "$@"'
expect 4 "install fails"

exit $fail
