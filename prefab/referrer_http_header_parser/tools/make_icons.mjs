// Renders the referrer sources' icons into ../src/resources/<category
// folder>/<id>.png (16 x 16) and <id>-@2x.png (32 x 32), one pair for each
// category and id of ../data/referrer_sources.tsv, plus "google_secure" among
// the search engines, and writes the resource list
// (../src/resources/referrer_http_header_parser.qrc) and where each icon came
// from (icon_sources.tsv beside this script):
//
//   cd prefab/referrer_http_header_parser/tools && npm ci && node make_icons.mjs
//
// Each icon is, in this order of preference:
// - the brand's drawing from simple-icons (CC0-1.0), in the brand's colour;
// - else the brand drawing of @tabler/icons (MIT), in the category's tint;
// - else a monogram: the display name's first letter on a rounded square
//   tinted per category.
// "google_secure" is Google's mark with a small padlock. Rendering needs
// rsvg-convert (Debian librsvg2-bin) and the DejaVu fonts. Run only when the
// table or the packages change; the output is committed.

import { mkdirSync, readFileSync, writeFileSync, existsSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { execFileSync } from 'node:child_process';

const here = dirname(fileURLToPath(import.meta.url));
const table = join(here, '..', 'data', 'referrer_sources.tsv');
const resources = join(here, '..', 'src', 'resources');
const simpleIcons = join(here, 'node_modules', 'simple-icons');
const tablerIcons = join(here, 'node_modules', '@tabler', 'icons', 'icons', 'outline');

const folders = {
  1: 'search-engine-icons', 2: 'social-network-icons', 3: 'advertisement-icons', 4: 'mail-service-icons',
  5: 'top-site-icons',
};
const tints = { 1: '#2f6fd0', 2: '#8a4fd0', 3: '#d07a2f', 4: '#1f9a8a', 5: '#3f8f3f' };

// Ids whose brand carries another name in the icon sets.
const slugs = {
  mailgoogle: 'gmail', maillive: 'microsoftoutlook', mailyahoo: 'yahoo', mailaol: 'aol', mailru: 'maildotru',
  blogyahoo: 'yahoo', 'aol.com': 'aol', google_ads: 'googleads', vkontakte: 'vk', lastfm: 'lastdotfm',
  orkgoodreadsut: 'goodreads', weibo: 'sinaweibo', guardian: 'theguardian', booking: 'bookingdotcom',
  themeforest: 'envato', nytimes: 'newyorktimes', 'duckduckgo': 'duckduckgo', 'google+': 'googleplus',
  huffingtonpost: 'huffpost', blogsyandex: 'yandex', opera: 'opera', amazonaws: 'amazonwebservices',
  dailymail: 'dailymail', wikipedia: 'wikipedia', 'mozilla': 'mozilla', bankofamerica: 'bankofamerica',
};
// Ids that name another brand of the icon sets than the site they stand for.
const notTheBrand = new Set([
  'meta', 'search', 'web', 'start', 'info', 'state', 'change', 'match', 'blog', 'canvas', 'goo', 'kat', 'nk', 'hr',
  'cross', 'identi', 'wiser', 'gays', 'snap', 'alexa', 'reference', 'uploaded', 'weather', 'v9', 'answers', 'ask',
  'smilebox', 'walla', 'autocompletepro', 'eniro', 'findology', 'att', 'beaucoup', 'diary', 'privet', 'academia',
  'mubi', 'chase', 'globo', 'sina', 'delicious', 'avg', 'yesky', 'letv', 'zol', 'teoma', 'meta', 'arcor', 'kaz',
  'icerocket', 'freenet', 'stpt', 'adf', 'nih', 'ancestry', 'geni', 'ning', 'busuu', 'itsmy', 'digg', 'info.com',
]);

function readRows() {
  return readFileSync(table, 'utf8').split('\n')
    .filter((line) => line.trim() !== '' && !line.startsWith('#'))
    .map((line) => {
      const [id, name, , , category] = line.split('\t');
      return { id, name, category: Number(category) };
    });
}

const simpleData = JSON.parse(readFileSync(join(simpleIcons, 'data', 'simple-icons.json'), 'utf8'));
const simpleHex = new Map(simpleData.map((icon) => [icon.slug, icon.hex]));

function simpleIcon(id) {
  if (notTheBrand.has(id))
    return null;
  for (const slug of [slugs[id], id, id.replace(/[^a-z0-9]/g, '')]) {
    if (!slug)
      continue;
    const file = join(simpleIcons, 'icons', `${slug}.svg`);
    if (existsSync(file)) {
      const svg = readFileSync(file, 'utf8').replace('<svg ', `<svg fill="#${simpleHex.get(slug)}" `);
      return { svg, source: `simple-icons ${slug}` };
    }
  }
  return null;
}

function tablerIcon(id, category) {
  if (notTheBrand.has(id))
    return null;
  for (const slug of [slugs[id], id, id.replace(/[^a-z0-9]/g, '')]) {
    if (!slug)
      continue;
    const file = join(tablerIcons, `brand-${slug}.svg`);
    if (existsSync(file)) {
      const svg = readFileSync(file, 'utf8').replaceAll('currentColor', tints[category]);
      return { svg, source: `@tabler/icons brand-${slug}` };
    }
  }
  return null;
}

function monogram(name, category) {
  const letter = (name.match(/[A-Za-z0-9]/) ?? ['?'])[0].toUpperCase();
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<rect x="1" y="1" width="22" height="22" rx="5" fill="${tints[category]}"/>
<text x="12" y="17.5" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="16" fill="#ffffff">${letter}</text>
</svg>`;
  return { svg, source: `monogram ${letter}` };
}

function secureGoogle() {
  const google = readFileSync(join(simpleIcons, 'icons', 'google.svg'), 'utf8');
  const path = /<path d="([^"]+)"/.exec(google)[1];
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<path fill="#${simpleHex.get('google')}" d="${path}"/>
<path d="M15.5 15v-2a2.5 2.5 0 0 1 5 0v2" fill="none" stroke="#ffffff" stroke-width="3.4"/>
<path d="M15.5 15v-2a2.5 2.5 0 0 1 5 0v2" fill="none" stroke="#3c4043" stroke-width="1.6"/>
<rect x="13.2" y="14.6" width="9.6" height="8.2" rx="1.4" fill="#3c4043" stroke="#ffffff" stroke-width="1"/>
</svg>`;
  return { svg, source: 'simple-icons google with a padlock' };
}

function render(svg, file, size) {
  execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', file], { input: svg });
}

const pairs = new Map();
for (const row of readRows()) {
  if (row.id && !pairs.has(`${row.category}/${row.id}`))
    pairs.set(`${row.category}/${row.id}`, row);
}

for (const folder of Object.values(folders))
  rmSync(join(resources, folder), { recursive: true, force: true });

const record = ['# category folder\tid\tsource'];
const files = [];
function write(category, id, icon) {
  const dir = join(resources, folders[category]);
  mkdirSync(dir, { recursive: true });
  render(icon.svg, join(dir, `${id}.png`), 16);
  render(icon.svg, join(dir, `${id}-@2x.png`), 32);
  files.push(`${folders[category]}/${id}.png`, `${folders[category]}/${id}-@2x.png`);
  record.push(`${folders[category]}\t${id}\t${icon.source}`);
}

for (const { id, name, category } of pairs.values())
  write(category, id, simpleIcon(id) ?? tablerIcon(id, category) ?? monogram(name, category));
write(1, 'google_secure', secureGoogle());

const qrc = ['<!DOCTYPE RCC>', '<RCC version="1.0">', '<qresource prefix="/referrer_http_header_parser">',
  ...files.sort().map((f) => `  <file>${f}</file>`), '</qresource>', '</RCC>', ''];
writeFileSync(join(resources, 'referrer_http_header_parser.qrc'), qrc.join('\n'));
writeFileSync(join(here, 'icon_sources.tsv'), record.join('\n') + '\n');
const counts = {};
for (const line of record.slice(1)) {
  const kind = line.split('\t')[2].split(' ')[0];
  counts[kind] = (counts[kind] ?? 0) + 1;
}
console.log(`${pairs.size + 1} icons`, counts);
