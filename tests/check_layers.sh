#!/usr/bin/env bash
# Fails when a source file includes a project header of a layer above its own.
# Layers, lowest first: platform, startup, core, page_tools, then the
# front-ends (ui, cli, lsp, builder), which may not include one another, and app
# on top; the builder needs only the core. Only the
# windows may use the Qt services in platform/qt.
set -euo pipefail
src=${1:-$(dirname "$0")/../src}
cd "$src"

allowed_for() {
  case $1 in
    platform) echo "platform" ;;
    platform/qt) echo "platform platform/qt" ;;
    startup) echo "platform startup" ;;
    core) echo "platform startup core" ;;
    page_tools) echo "platform startup core page_tools" ;;
    cli) echo "platform startup core page_tools cli" ;;
    lsp) echo "platform startup core lsp" ;;
    builder) echo "platform startup core builder" ;;
    ui) echo "platform platform/qt startup core page_tools ui" ;;
    app) echo "*" ;;
    *) echo "" ;;
  esac
}

status=0
while IFS= read -r file; do
  layer=$(dirname "$file")
  layer=${layer#./}
  allowed=$(allowed_for "$layer")
  if [ -z "$allowed" ]; then
    echo "$file: folder $layer is no known layer"
    status=1
    continue
  fi
  [ "$allowed" = "*" ] && continue
  while IFS= read -r included; do
    target=$(dirname "$included")
    ok=0
    for layer_ok in $allowed; do
      [ "$target" = "$layer_ok" ] && ok=1
    done
    if [ $ok -eq 0 ]; then
      echo "$file includes $included, a layer above or beside its own"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' | sort)
exit $status
