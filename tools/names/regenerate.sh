#!/usr/bin/env bash
# Regenerates the seventeen name files in data/ from the name lists of @faker-js/faker (npm) and
# Debian's python3-fake-factory. Needs node, npm, python3 and apt-get; downloads into a temporary
# folder and leaves nothing installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
faker_version=10.6.0
fake_factory_version=0.9.3-2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

npm install --prefix "$work/npm" --no-save --no-audit --no-fund --silent "@faker-js/faker@$faker_version"
NODE_PATH="$work/npm/node_modules" node "$here/dump_faker.mjs" >"$work/faker.json"

(cd "$work" && apt-get download -q "python3-fake-factory=$fake_factory_version" 2>/dev/null \
   && dpkg-deb -x python3-fake-factory_*.deb pkg)
person="$work/pkg/usr/lib/python3/dist-packages/faker/providers/person"

python3 "$here/make_names.py" "$work/faker.json" "$person" "$repo/data"
