#!/bin/sh
# Makes a sample package like the one a customer downloads:
#   make-sample-package.sh BUILD_DIR OUT_DIR [VERSION] [--mow]
# BUILD_DIR is the Windows build (build/win); VERSION (default 4.0.1) is
# written into the "$VER:" tags of the program files, so that later
# packages replace the files of earlier ones. --mow adds "current-mow" with
# replacement application data files.
set -eu
build=$(cd "$1" && pwd)
out=$2
version=${3:-4.0.1}
mow=${4:-}
sample="$build/tests/fixtures/sample"
[ -f "$build/nivelmark-setup.exe" ] || { echo "no $build/nivelmark-setup.exe: run tools/build.sh" >&2; exit 1; }
[ -f "$sample/Nivelmark.exe" ] || { echo "no sample programs in $sample" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out/current"
cp "$build/nivelmark-setup.exe" "$out/"

# Copies a sample binary with its "$VER:" tag set to the package version.
# The tag keeps its length, so the binary stays intact.
tagged_copy() {
    python3 - "$1" "$2" "$3" "$version" <<'PY'
import re, sys
source, target, name, version = sys.argv[1:5]
data = open(source, 'rb').read()
old = re.search(rb'\$VER: [^ ]+ [0-9.]+ \([0-9.]+\)', data)
if not old:
    sys.exit('no version tag in ' + source)
new = ('$VER: %s %s' % (name, version)).encode()
new = (new + b' (13.12.2026)')[:len(old.group(0))].ljust(len(old.group(0)), b' ')
open(target, 'wb').write(data[:old.start()] + new + data[old.end():])
PY
}

cur="$out/current"
tagged_copy "$sample/Nivelmark.exe" "$cur/Nivelmark.exe" Nivelmark
tagged_copy "$sample/vx-guiexp.dll" "$cur/vx-guiexp.dll" vx-guiexp
tagged_copy "$sample/vx-guiexp.dll" "$cur/quorinverexp.dll" quorinverexp
tagged_copy "$sample/vx-guiexp.dll" "$cur/quorin-codec.dll" quorin-codec
cat > "$cur/Nivelmark.exe.manifest" <<'XML'
<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <assemblyIdentity type="win32" name="Quorin.Nivelmark" version="4.0.0.0"/>
</assembly>
XML

# Application data of every pattern the product script copies.
for ext in chm genlag avi dat nvpj jpg tif xml pfnt bat; do
    printf 'Nivelmark sample data (%s) %s\n' "$ext" "$version" > "$cur/sample.$ext"
done
mkdir -p "$cur/templates/titles"
printf 'title template %s\n' "$version" > "$cur/templates/titles/opening.nvpj"
printf 'not copied: no pattern matches\n' > "$cur/readme.unused"

# Extra help in three languages.
for lang in de gb fr; do
    mkdir -p "$cur/extrahelp/$lang"
    printf 'help %s\n' "$lang" > "$cur/extrahelp/$lang/nivelmark-studio.chm"
done

# Every host plug-in of the host table. The host jobs compare version
# tags (copy flags 0x4006, 0x4007, 0x06), so each of those files carries
# one; the other companions are copied by time.
for plugin in im-quorin-nivelmark.prm vf-quorin-nivelmark.prm nivelmark-rex.dll Nivelmark40Vegas.dll \
    nivelmark4.tpi .corel/QuorinNivelmark40Corel4.vft .corel/QuorinPathway40Corel4.vft \
    .corel/QuorinRididoro40Corel4.vft .pinnacle/quorinnivelmark.fex .pinnacle/quorinnivelmark2.fex \
    .avid2/quorin-nivelmark2.fex .edius6/quorin-nivelmark.tpi .edius65/quorin-nivelmark.tpi \
    .edius7/quorin-nivelmark.tpi .avid/quorin-nivelmark.avx .magixdelux/NivelmarkMagixImporter.dll \
    .ae/quorin-nivelmark.aex .ofx/Nivelmark.bundel/Contents/Win32/Nivelmark.ofx; do
    mkdir -p "$cur/$(dirname "$plugin")"
    name=$(basename "$plugin")
    tagged_copy "$sample/vx-guiexp.dll" "$cur/$plugin" "${name%.*}"
done
printf '<?xml version="1.0"?>\n<!-- $VER: nivelmark-filter %s (13.12.2026) -->\n<filter/>\n' "$version" \
    > "$cur/.pinnacle/nivelmark-filter.xml"
printf 'filter description %s\n' "$version" > "$cur/.avid2/quorin-nivelmark-filter.fxt"
printf 'icon %s\n' "$version" > "$cur/.avid2/quorin-nivelmark.png"
printf 'importer settings %s\n' "$version" > "$cur/.magixdelux/NivelmarkImpoter.vxx"

# Personal files and common data, named by the package's own ops.txt.
mkdir -p "$cur/personal/workshops" "$cur/allappdata" "$cur/alldocuments"
for ext in jpg tif avi tga gif nvpj dat txt xml bat; do
    printf 'personal %s\n' "$ext" > "$cur/personal/example.$ext"
done
printf 'workshop\n' > "$cur/personal/workshops/workshop1.nvpj"
printf 'common data\n' > "$cur/allappdata/fonts.pfnt"
printf 'common document\n' > "$cur/alldocuments/manual.chm"
cat > "$out/ops.txt" <<'OPS'
# Arguments of the sample package.
PERSONALPATH "current\personal"
SRCALLAPPDATAPATH "current\allappdata"
SRCALLDOCUMENTSPATH "current\alldocuments"
OPS

if [ "$mow" = "--mow" ]; then
    mkdir -p "$out/current-mow"
    printf 'replacement data %s\n' "$version" > "$out/current-mow/sample.dat"
fi
echo "sample package $version in $out"
