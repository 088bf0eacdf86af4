"""Checks the manifest and the version resource of a PE image: the
manifest asks for administrator rights and Common Controls 6 and declares
DPI awareness; the version resource names the product and the file, and its
text version matches its fixed one. Used by pe_image.sh."""
import re, struct, sys
import xml.etree.ElementTree as ET

path = sys.argv[1]
data = open(path, 'rb').read()

def fail(text):
    sys.exit('FAIL: %s: %s' % (path, text))

pe = struct.unpack_from('<I', data, 0x3c)[0]
sections = struct.unpack_from('<H', data, pe + 6)[0]
optional = pe + 24
optional_size = struct.unpack_from('<H', data, pe + 20)[0]
resource_rva = struct.unpack_from('<I', data, optional + 96 + 2 * 8)[0]
if resource_rva == 0:
    fail('no resource section')

def offset(rva):
    for i in range(sections):
        header = optional + optional_size + 40 * i
        size, address, raw_size, raw = struct.unpack_from('<IIII', data, header + 8)
        if address <= rva < address + max(size, raw_size):
            return raw + rva - address
    fail('address %#x lies in no section' % rva)

base = offset(resource_rva)

def entries(directory):
    named, ids = struct.unpack_from('<HH', data, base + directory + 12)
    for i in range(named + ids):
        name, target = struct.unpack_from('<II', data, base + directory + 16 + 8 * i)
        yield name, target

def resource(kind):
    """The bytes of the first resource of the kind, or None."""
    for type_id, names in entries(0):
        if type_id != kind:
            continue
        for _, languages in entries(names & 0x7fffffff):
            for _, leaf in entries(languages & 0x7fffffff):
                rva, size = struct.unpack_from('<II', data, base + leaf)
                return data[offset(rva):offset(rva) + size]
    return None

RT_VERSION, RT_MANIFEST = 16, 24

manifest = resource(RT_MANIFEST)
if manifest is None:
    fail('no manifest resource')
ns = {'v1': 'urn:schemas-microsoft-com:asm.v1', 'v3': 'urn:schemas-microsoft-com:asm.v3'}
root = ET.fromstring(manifest)
level = root.find('.//v3:requestedExecutionLevel', ns)
if level is None or level.get('level') != 'requireAdministrator':
    fail('the manifest does not ask for administrator rights')
controls = [a for a in root.iter('{urn:schemas-microsoft-com:asm.v1}assemblyIdentity')
            if a.get('name') == 'Microsoft.Windows.Common-Controls']
if not controls or controls[0].get('version') != '6.0.0.0':
    fail('the manifest does not ask for Common Controls 6')
dpi = [e.text for e in root.iter() if e.tag.endswith('}dpiAware') or e.tag.endswith('}dpiAwareness')]
if not any(text and text.strip().lower() not in ('false', 'unaware') for text in dpi):
    fail('the manifest declares no DPI awareness')

version = resource(RT_VERSION)
if version is None:
    fail('no version resource')
signature = version.find(struct.pack('<I', 0xFEEF04BD))
if signature < 0:
    fail('the version resource has no fixed file information')
ms, ls = struct.unpack_from('<II', version, signature + 8)
fixed = '%d.%d.%d.%d' % (ms >> 16, ms & 0xffff, ls >> 16, ls & 0xffff)
text = version.decode('utf-16-le', errors='replace')
def value(key):
    found = re.search(key + '\x00+([^\x00]*)\x00', text)
    return found.group(1) if found else None
for key, expected in (('ProductName', 'Nivelmark'), ('OriginalFilename', 'nivelmark-setup.exe'),
                      ('FileVersion', fixed)):
    if value(key) != expected:
        fail('version resource: %s is %r, expected %r' % (key, value(key), expected))
