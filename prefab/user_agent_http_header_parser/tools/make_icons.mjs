// Makes the user-agent parser's icons: one 16 px PNG per operating system and
// browser name, plus the robot and the unknown icon, each with "-@1.5x" and
// "-@2x" variants, and the resource file that lists them.
//
//   npm ci && node make_icons.mjs
//
// Needs rsvg-convert (Debian librsvg2-bin). Each icon's source, in this order
// of preference: a full-colour logo of @iconify-json/logos ("logos:NAME"),
// else a brand mark of simple-icons in its colour ("si:SLUG"), else a
// monogram ("mono": initials on a rounded square tinted from the name). The
// robot and the unknown icon are drawn from @tabler/icons. A mark too dark or
// too light for one of the two palettes gets a tile behind it. Every file's
// source is written to ../src/user_agent_http_header_parser/icons/SOURCES.tsv.

import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import * as simpleIcons from 'simple-icons';

const require = createRequire(import.meta.url);
const here = dirname(fileURLToPath(import.meta.url));
const srcDir = join(here, '..', 'src');
const iconDir = join(srcDir, 'user_agent_http_header_parser', 'icons');
const logos = require('@iconify-json/logos/icons.json');
const packageVersion = (name) =>
  JSON.parse(readFileSync(join(here, 'node_modules', name, 'package.json'), 'utf8')).version;
const versions = {
  logos: packageVersion('@iconify-json/logos'),
  si: packageVersion('simple-icons'),
  tabler: packageVersion('@tabler/icons'),
};

// Name, source; a third field "tile" puts a light tile behind a dark logo.
// Brands whose only mark in these sets is a wide wordmark, unreadable at
// 16 px, get a monogram.
const osIcons = [
  ['ALTLinux', 'mono'], ['BlackBerry', 'si:blackberry'], ['Debian', 'logos:debian'], ['Fedora', 'logos:fedora'],
  ['iOS', 'logos:apple', 'tile'], ['macOS', 'logos:macos-icon'], ['Mandriva', 'mono'], ['Mint', 'logos:linux-mint'],
  ['OS/2', 'mono'], ['Red Hat', 'logos:redhat-icon'], ['Symbian', 'mono'], ['Smart TV', 'mono'],
  ['PlayStation', 'si:playstation'], ['Ubuntu', 'logos:ubuntu'], ['Android', 'logos:android-icon'],
  ['Android TV', 'logos:android-icon'], ['Brew', 'mono'], ['LiMo', 'mono'], ['Mobile Device', 'mono'],
  ['Nintendo', 'mono'], ['Windows CE', 'logos:microsoft-windows-icon'],
  ['Windows Mobile', 'logos:microsoft-windows-icon'], ['Windows Phone', 'logos:microsoft-windows-icon'],
  ['Xbox', 'mono'], ['Apple TV', 'si:appletv'], ['AIX', 'mono'], ['Amiga OS', 'mono'],
  ['Arch Linux', 'logos:archlinux'], ['ASPLinux', 'mono'], ['Bada', 'mono'], ['BeOS', 'mono'],
  ['Canaima Linux', 'mono'], ['Cent OS', 'logos:centos-icon'], ['Chrome OS', 'logos:chrome'],
  ['Elementary OS', 'logos:elementary', 'tile'], ['Foresight Linux', 'mono'], ['FreeBSD', 'logos:freebsd'],
  ['Game Console', 'mono'], ['Gentoo', 'si:gentoo'], ['Google TV', 'si:googletv'], ['Haiku', 'logos:haiku-icon'],
  ['HbbTV', 'mono'], ['HP-UX', 'si:hp'], ['IRIX', 'mono'], ['Joli OS', 'mono'], ['Knoppix', 'mono'],
  ['Kubuntu', 'si:kubuntu'], ['Maemo', 'mono'], ['MeeGo', 'mono'], ['NetBSD', 'mono'],
  ['OpenBSD', 'si:openbsd'], ['Oracle Linux', 'mono'], ['PCLinuxOS', 'mono'], ['QNX', 'mono'],
  ['ReactOS', 'si:reactos'], ['RISK', 'mono'], ['Sabayon Linux', 'mono'], ['Sailfish OS', 'si:sailfishos'],
  ['Slackware', 'si:slackware'], ['SliTaz Linux', 'mono'], ['SUSE', 'mono'], ['SunOS', 'mono'],
  ['Tizen', 'mono'], ['Trisquel', 'mono'], ['UNIX', 'mono'], ['Vector Linux', 'mono'], ['Web OS', 'mono'],
  ['Zenwalk', 'mono'], ['Windows 3.x', 'logos:microsoft-windows-icon'], ['Windows 95', 'logos:microsoft-windows-icon'],
  ['Windows 98', 'logos:microsoft-windows-icon'], ['Windows ME', 'logos:microsoft-windows-icon'],
  ['Windows 2000', 'logos:microsoft-windows-icon'], ['Windows XP', 'logos:microsoft-windows-icon'],
  ['Windows Vista', 'logos:microsoft-windows-icon'], ['Windows 7', 'logos:microsoft-windows-icon'],
  ['Windows 8', 'logos:microsoft-windows-icon'], ['Windows 8.1', 'logos:microsoft-windows-icon'],
  ['Windows 10', 'logos:microsoft-windows-icon'], ['Windows 11', 'logos:microsoft-windows-icon'],
  ['Windows NT', 'logos:microsoft-windows-icon'], ['Linux', 'logos:linux-tux', 'tile'],
];

const browserIcons = [
  ['Chromium WebView', 'logos:chrome'], ['Obigo', 'mono'], ['Opera Mini', 'logos:opera'],
  ['Opera Mobile', 'logos:opera'], ['QQBrowser', 'si:qq'], ['Safari', 'logos:safari'],
  ['Vivaldi', 'logos:vivaldi-icon'], ['Mobile Internet Explorer', 'logos:internetexplorer'],
  ['Android Browser', 'logos:android-icon'], ['Chrome', 'logos:chrome'], ['Internet Explorer', 'logos:internetexplorer'],
  ['Mobile Chrome', 'logos:chrome'], ['Mobile Safari', 'logos:safari'], ['Opera', 'logos:opera'],
  ['Mobile DuckDuckGo', 'logos:duckduckgo'], ['360 Browser', 'mono'], ['AOL', 'mono'], ['Amazon Silk', 'mono'],
  ['Amaya', 'mono'], ['America Online Browser', 'mono'], ['Amiga Voyager', 'mono'], ['Arora', 'mono'],
  ['Avant Browser', 'mono'], ['Baidu Browser', 'si:baidu'], ['Beonex', 'mono'], ['Bolt', 'mono'],
  ['BonEcho', 'mono'], ['Bsalsa', 'mono'], ['Camino', 'mono'], ['Cheshire', 'mono'], ['Chromium', 'mono'],
  ['CoBrowser', 'mono'], ['CometBird', 'mono'], ['Comodo Dragon', 'mono'], ['CoolNovo', 'mono'],
  ['Crazy Browser', 'mono'], ['Dillo', 'mono'], ['Dolphin', 'mono'], ['ELinks', 'mono'], ['Enigma Browser', 'mono'],
  ['Epic', 'mono'], ['Epiphany', 'mono'], ['Fennec', 'mono'], ['Firebird', 'mono'], ['Flock', 'mono'],
  ['Galeon', 'mono'], ['GoogleEarth', 'si:googleearth'], ['GreenBrowser', 'mono'], ['IBrowse', 'mono'],
  ['ICab', 'mono'], ['IceCat', 'mono'], ['IceDragon', 'mono'], ['Iceape', 'mono'], ['Iceweasel', 'mono'],
  ['Iris', 'mono'], ['Iron', 'mono'], ['K-Meleon', 'mono'], ['K-Ninja', 'mono'], ['Kazehakase', 'mono'],
  ['Konqueror', 'si:kde'], ['Links', 'mono'], ['Lynx', 'mono'], ['Maxthon', 'mono'], ['Microb', 'mono'],
  ['Microsoft Edge', 'logos:microsoft-edge'], ['Microsoft Edge Mobile', 'logos:microsoft-edge'], ['Midori', 'mono'],
  ['Minefield', 'mono'], ['MIUI Browser', 'si:xiaomi'], ['Mosaic', 'mono'], ['Mozilla', 'mono'],
  ['Multizilla', 'mono'], ['MZ Browser', 'mono'], ['NetFront', 'mono'], ['NetNewsWire', 'mono'],
  ['Netscape Navigator', 'mono'], ['Nichrome', 'mono'], ['Nokia Browser', 'mono'], ['OmniWeb', 'mono'],
  ['Oppo Browser', 'mono'], ['Ovi Browser', 'mono'], ['Palemoon', 'mono'], ['PhantomJS', 'mono'],
  ['Phoenix', 'mono'], ['Polaris', 'mono'], ['Puffin', 'mono'], ['QtTestBrowser', 'logos:qt'], ['Quark', 'mono'],
  ['Rekonq', 'si:kde'], ['RockMelt', 'mono'], ['Sailfish Browser', 'si:sailfishos'], ['Samsung Browser', 'mono'],
  ['SeaMonkey', 'mono'], ['Shiira', 'mono'], ['Sogou Explorer', 'si:sogou'], ['Sogou Mobile Browser', 'si:sogou'],
  ['Surf', 'si:suckless'], ['HbbTV Browser', 'mono'], ['Tao Browser', 'mono'], ['Tizen Browser', 'mono'],
  ['Thunderbird', 'si:thunderbird'], ['UC Browser', 'mono'], ['Vivo Browser', 'mono'], ['WebOS Browser', 'mono'],
  ['WebPositive', 'mono'], ['Yandex Browser', 'mono'], ['Blackberry Browser', 'si:blackberry'],
  ['Firefox', 'logos:firefox'], ['Espial', 'mono'], ['LG Browser', 'mono'], ['iTunes', 'si:itunes'],
  ['Webkit Based Browser', 'logos:webkit'], ['WeChat', 'si:wechat'],
];

const size = 16;
const scales = [['', 1], ['-@1.5x', 1.5], ['-@2x', 2]];
const lightTile = '<rect x="0.5" y="0.5" width="15" height="15" rx="3" fill="#f4f4f4" stroke="#b8b8b8"/>';
const darkTile = '<rect x="0.5" y="0.5" width="15" height="15" rx="3" fill="#333333" stroke="#5a5a5a"/>';

function iconFileName(name) {
  return name.replaceAll(' ', '-').replaceAll('.', '-').replaceAll('/', '-').toLowerCase();
}

function escapeXml(text) {
  return text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;');
}

function relativeLuminance(hex) {
  const channel = (i) => {
    const c = parseInt(hex.slice(i, i + 2), 16) / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  };
  return 0.2126 * channel(0) + 0.7152 * channel(2) + 0.0722 * channel(4);
}

function contrast(a, b) {
  return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
}

// The mark inside a box of the icon, keeping its aspect ratio.
function nested(viewWidth, viewHeight, body, inset) {
  const box = size - 2 * inset;
  return `<svg x="${inset}" y="${inset}" width="${box}" height="${box}" viewBox="0 0 ${viewWidth} ${viewHeight}"`
    + ` preserveAspectRatio="xMidYMid meet">${body}</svg>`;
}

function wrap(content) {
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="${size}"`
    + ` height="${size}" viewBox="0 0 ${size} ${size}">${content}</svg>`;
}

function logoSvg(iconName, tiled) {
  const icon = logos.icons[iconName];
  if (!icon) throw new Error(`no logo ${iconName}`);
  const width = icon.width ?? logos.width ?? 256;
  const height = icon.height ?? logos.height ?? 256;
  return wrap((tiled ? lightTile : '') + nested(width, height, icon.body, tiled ? 2.5 : 0.5));
}

function simpleIconSvg(slug) {
  const icon = Object.values(simpleIcons).find((candidate) => candidate && candidate.slug === slug);
  if (!icon) throw new Error(`no simple icon ${slug}`);
  // Both palettes: a light one (white) and a dark one (#202020).
  const luminance = relativeLuminance(icon.hex);
  const onLight = contrast(luminance, 1.0);
  const onDark = contrast(luminance, relativeLuminance('202020'));
  let tile = '';
  if (onDark < 2.0) tile = lightTile;
  else if (onLight < 1.6) tile = darkTile;
  const body = `<path fill="#${icon.hex}" d="${icon.path}"/>`;
  return { svg: wrap(tile + nested(24, 24, body, tile ? 3 : 1)), tiled: tile !== '' };
}

function monogramSvg(name) {
  const words = name.split(/[^A-Za-z0-9]+/).filter((word) => word.length > 0);
  let initials = words.length > 1 ? words[0][0] + words[1][0] : words[0].slice(0, 2);
  initials = initials[0].toUpperCase() + initials.slice(1);
  let hash = 0;
  for (const c of name) hash = (hash * 31 + c.codePointAt(0)) >>> 0;
  const hue = hash % 360;
  const fontSize = initials.length > 1 ? 8 : 10;
  return wrap(`<rect x="0" y="0" width="16" height="16" rx="3.5" fill="hsl(${hue}, 55%, 40%)"/>`
    + `<text x="8" y="8" dy="0.35em" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold"`
    + ` font-size="${fontSize}" fill="#ffffff">${escapeXml(initials)}</text>`);
}

function tablerSvg(iconName, tint) {
  const file = join(here, 'node_modules', '@tabler', 'icons', 'icons', 'outline', `${iconName}.svg`);
  const source = readFileSync(file, 'utf8');
  const inner = source.replace(/^[\s\S]*?<svg[^>]*>/, '').replace(/<\/svg>\s*$/, '');
  const body = `<g fill="none" stroke="#ffffff" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round">`
    + `${inner}</g>`;
  return wrap(`<rect x="0" y="0" width="16" height="16" rx="3.5" fill="${tint}"/>` + nested(24, 24, body, 1.5));
}

function render(svg, file) {
  const svgFile = join(iconDir, '.render.svg');
  writeFileSync(svgFile, svg);
  for (const [suffix, scale] of scales) {
    const pixels = String(Math.round(size * scale));
    execFileSync('rsvg-convert', ['-w', pixels, '-h', pixels, '-o', `${file}${suffix}.png`, svgFile]);
  }
  rmSync(svgFile);
}

rmSync(iconDir, { recursive: true, force: true });
mkdirSync(join(iconDir, 'os-icons'), { recursive: true });
mkdirSync(join(iconDir, 'browser-icons'), { recursive: true });

const sources = [['resource', 'source', 'licence']];
const resources = [];

function make(folder, name, source, flag) {
  const resource = folder ? `${folder}/${iconFileName(name)}` : iconFileName(name);
  let svg;
  let origin;
  let licence = 'CC0-1.0';
  if (source.startsWith('logos:')) {
    svg = logoSvg(source.slice(6), flag === 'tile');
    origin = `@iconify-json/logos@${versions.logos} ${source.slice(6)}${flag === 'tile' ? ' on a tile' : ''}`;
  } else if (source.startsWith('si:')) {
    const icon = simpleIconSvg(source.slice(3));
    svg = icon.svg;
    origin = `simple-icons@${versions.si} ${source.slice(3)}${icon.tiled ? ' on a tile' : ''}`;
  } else if (source.startsWith('tabler:')) {
    const [iconName, tint] = source.slice(7).split('@');
    svg = tablerSvg(iconName, tint);
    origin = `@tabler/icons@${versions.tabler} outline/${iconName}`;
    licence = 'MIT';
  } else {
    svg = monogramSvg(name);
    origin = 'monogram drawn by make_icons.mjs';
    licence = 'own work';
  }
  render(svg, join(iconDir, resource));
  sources.push([`:/${resource}.png`, origin, licence]);
  resources.push(resource);
}

for (const [name, source, flag] of osIcons) make('os-icons', name, source, flag);
for (const [name, source, flag] of browserIcons) make('browser-icons', name, source, flag);
make('browser-icons', 'bot', 'tabler:robot@#5b6b7f');
make('', 'unknown', 'tabler:question-mark@#8a8a8a');

copyFileSync(join(here, 'node_modules', '@tabler', 'icons', 'LICENSE'), join(iconDir, 'LICENSE-tabler-icons'));
writeFileSync(join(iconDir, 'SOURCES.tsv'), sources.map((row) => row.join('\t')).join('\n') + '\n');

const files = [];
for (const resource of resources) {
  for (const [suffix] of scales) {
    files.push(`    <file alias="${resource}${suffix}.png">user_agent_http_header_parser/icons/${resource}${suffix}.png</file>`);
  }
}
writeFileSync(join(srcDir, 'user_agent_http_header_parser_icons.qrc'),
  `<!-- Made by tools/make_icons.mjs. -->\n<RCC>\n  <qresource prefix="/">\n${files.join('\n')}\n  </qresource>\n</RCC>\n`);
console.log(`${resources.length} icons`);
