// Makes the glyph drawings of qtaux_glyphs from the Tabler icon set
// (@tabler/icons, MIT licence), pinned in package.json and package-lock.json.
//
//   cd devkit/qtaux/qtaux_glyphs/tools && npm ci && node make_glyphs.mjs
//
// For every glyph of the catalogue below it takes the named Tabler icon
// (24 × 24, outline or filled), scales it onto a 16 × 16 view box ("signal":
// 640 × 512), paints it black on a transparent background so that the icon
// engine can tint it, and writes ../resources/glyphs/<glyph>.svg with a
// comment naming its source. It also writes ../resources/glyphs/SOURCES.tsv
// (glyph, source icon), the set's LICENSE and ../resources/qtaux_glyphs.qrc.
// The output is committed, so a build needs no registry.

import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const iconsPackage = join(here, 'node_modules', '@tabler', 'icons');
const resourcesDir = join(here, '..', 'resources');
const glyphsDir = join(resourcesDir, 'glyphs');

const O = 'outline';
const F = 'filled';

// The catalogue in its fixed order: glyph name, Tabler icon, style, and
// options (rotate: degrees about the centre; viewBox: [width, height];
// box: [x, y, side], the square of the 24 × 24 drawing that fills the view
// box, all of it by default; compose: the drawing is made by a function of
// this script instead).
const catalogue = [
  ['addUser', 'user-plus', O],
  ['removeUser', 'user-minus', O],
  ['accountSettings', 'user-cog', O],
  ['manageUsers', 'users', O],
  ['arrowLeft', 'chevron-left', O],
  ['arrowRight', 'chevron-right', O],
  ['arrowUp', 'chevron-up', O],
  ['arrowDown', 'chevron-down', O],
  ['doubleArrowLeft', 'chevrons-left', O],
  ['doubleArrowRight', 'chevrons-right', O],
  ['doubleArrowUp', 'chevrons-up', O],
  ['doubleArrowDown', 'chevrons-down', O],
  ['windowClose', 'x', O],
  ['windowUndock', 'picture-in-picture-top', O],
  ['windowRestore', 'squares', O],
  ['windowMaximize', 'square', O],
  ['plus', 'plus', O],
  ['minus', 'minus', O],
  ['photoCamera', 'camera', O],
  ['diagnostics', 'stethoscope', O],
  ['search', 'search', O],
  ['settings', 'settings', O],
  ['calendar', 'calendar', O],
  ['taskBoard', 'layout-kanban', O],
  ['scrum', 'list-check', O],
  ['threeBarMenu', 'menu-2', O],
  ['threeDotMenu', 'dots', O],
  ['crescent', 'moon', O],
  ['sun', 'sun', O],
  ['headphones', 'headphones', O],
  ['headphonesFilled', 'headphones', F],
  ['microphone', 'microphone', O],
  ['microphoneFilled', 'microphone', F],
  ['speaker', 'device-speaker', O],
  ['speakerFilled', 'device-speaker', F],
  ['videoCamera', 'video', O],
  ['videoCameraFilled', 'video', F],
  ['eye', 'eye', O],
  ['eyeFilled', 'eye', F],
  ['bug', 'bug', O],
  ['soundWave', 'waveform', O],
  ['lightSwitch', 'bulb', O],
  ['key', 'key', O],
  ['notification', 'bell', O],
  ['undo', 'arrow-back-up', O],
  ['redo', 'arrow-forward-up', O],
  ['filter', 'filter', O],
  ['power', 'power', O],
  ['questionCircle', 'help-circle', O],
  ['asterisk', 'asterisk', O],
  ['screenShare', 'screen-share', O],
  ['remoteAccess', 'device-desktop-share', O],
  ['flame', 'flame', O],
  ['crashReport', 'file-alert', O],
  ['information', 'info-circle', O],
  ['applicationProfiles', 'id', O],
  ['log', 'file-text', O],
  ['health', 'activity-heartbeat', O],
  ['synchronize', 'refresh', O],
  ['userProfile', 'user-circle', O],
  ['broom', 'clear-all', O],
  ['clearRam', 'memory', O],
  ['clearDisk', 'database-x', O],
  ['login', 'login', O],
  ['logout', 'logout', O],
  ['cancelLogin', 'plug-connected-x', O],
  ['quit', 'door-exit', O],
  ['edit', 'pencil', O],
  ['editText', 'forms', O],
  ['editPicture', 'photo-edit', O],
  ['trashCan', 'trash', O],
  ['trashCanCrossed', 'trash-off', O],
  ['sendFile', 'file-arrow-right', O],
  ['paperClip', 'paperclip', O],
  ['download', 'download', O],
  ['cut', 'cut', O],
  ['copyText', 'copy', O],
  ['copyImage', 'photo', O],
  ['copyHyperlink', 'link', O],
  ['copySelection', 'clipboard-copy', O],
  ['paste', 'clipboard', O],
  ['selectAll', 'select-all', O],
  ['saveFile', 'device-floppy', O],
  ['openHyperlink', 'external-link', O],
  ['i18n', 'world', O],
  ['circleCheckMark', 'circle-check', O],
  ['circlePlus', 'circle-plus', O],
  ['circleMinus', 'circle-minus', O],
  ['circleStart', 'circle-play', O],
  ['circlePause', 'circle-pause', O],
  ['circleCross', 'circle-x', O],
  ['circleThreeVerticalDots', 'dots-circle-horizontal', O, { rotate: 90 }],
  ['circleThreeVerticalDotsFilled', 'dots-circle-horizontal', F, { rotate: 90 }],
  ['circleExclamation', 'alert-circle', O],
  ['admin', 'user-shield', O],
  ['squareMinus', 'square-minus', O],
  ['squarePlus', 'square-plus', O],
  ['browseFiles', 'folder-open', O],
  ['history', 'history', O],
  ['nudge', 'hand-finger', O],
  ['headsetAndCamera', 'headset', O],
  ['chat', 'message', O],
  ['permission', 'lock-access', O],
  ['stopwatch', 'stopwatch', O],
  ['webApiAccessToken', 'api', O],
  ['shareScreen', 'cast', O],
  ['diamond', 'diamond', O],
  ['file', 'file', O],
  ['osIconAndroid', 'brand-android', O],
  ['osIconIOS', 'brand-apple', O],
  ['osIconLinux', 'brand-ubuntu', O],
  ['osIconMacOS', 'brand-finder', O],
  ['osIconUnknown', 'device-desktop-question', O],
  ['osIconWindows', 'brand-windows', O],
  ['userName', 'user', O],
  ['password', 'password', O],
  ['resetPassword', 'rotate-key', O],
  ['resetHash', 'hash', O],
  ['blockUser', 'user-cancel', O],
  ['unblockUser', 'user-check', O],
  ['laptopAndSmartphone', 'devices', O],
  ['phoneCallStart', 'phone-call', O],
  ['phoneCallEnd', 'phone-end', O],
  ['phoneOnHook', 'phone', O],
  ['phoneOffHook', 'phone-calling', O],
  ['phoneOnHookFilled', 'phone', F],
  ['phoneBusy', 'phone-pause', O],
  ['phoneOffHookFilled', 'phone-calling', F],
  ['license', 'license', O],
  ['directoryService', 'sitemap', O],
  ['pushNotification', 'device-mobile-message', O],
  ['ssl', 'certificate', O],
  ['passwordShow', 'eye', O],
  ['passwordHide', 'eye-off', O],
  ['volume0', 'volume', O, { compose: volumeLevel(0) }],
  ['volume1', 'volume', O, { compose: volumeLevel(1) }],
  ['volume2', 'volume', O, { compose: volumeLevel(2) }],
  ['volume3', 'volume', O, { compose: volumeLevel(3) }],
  ['cursorArrowFilled', 'pointer', F],
  ['snippingTool', 'screenshot', O],
  ['language', 'language', O],
  ['mailServer', 'mail-cog', O],
  ['broadcast', 'broadcast', O],
  ['testCase', 'test-pipe', O],
  ['update', 'cloud-download', O],
  ['exit', 'logout-2', O],
  ['move', 'arrows-move', O],
  ['reply', 'corner-up-left', O],
  ['streaming', 'access-point', O],
  ['udp', 'network', O],
  ['signal', 'antenna-bars-5', O, { viewBox: [640, 512], box: [4, 4, 16] }],
  ['folder', 'folder', O],
  ['developerOptions', 'code', O],
  ['firebase', 'brand-firebase', O],
  ['webApp', 'world-www', O],
  ['timeout', 'hourglass', O],
  ['reject', 'ban', O],
];

// The speaker of Tabler's "volume" with 0 to 3 sound waves: its two waves
// and a third one drawn in the same manner, all a little smaller so that
// the third fits the box.
function volumeLevel(waves) {
  return (paths) => {
    const speaker = paths.find((p) => p.includes('M6 15h-2'));
    const waveArcs = [
      '<path d="M15 8a5 5 0 0 1 0 8" />',
      '<path d="M17.7 5a9 9 0 0 1 0 14" />',
      '<path d="M20.4 2a13 13 0 0 1 0 20" />',
    ];
    if (!speaker || paths.length !== 3)
      throw new Error('volume: unexpected drawing in the icon set');
    return {
      transform: 'translate(0.1 1.2) scale(0.9)',
      paths: [speaker, ...waveArcs.slice(0, waves)],
    };
  };
}

function tablerVersion() {
  return JSON.parse(readFileSync(join(iconsPackage, 'package.json'), 'utf8')).version;
}

function readIconPaths(icon, style) {
  const text = readFileSync(join(iconsPackage, 'icons', style, `${icon}.svg`), 'utf8');
  const paths = text.match(/<path\b[^>]*\/>/g) ?? [];
  // The set marks its 24 × 24 box with an invisible path; drop it.
  return paths
    .filter((p) => !p.includes('d="M0 0h24v24H0z"'))
    .map((p) => p.replace(/currentColor/g, '#000000'));
}

function glyphSvg(name, icon, style, options, version) {
  let paths = readIconPaths(icon, style);
  if (paths.length === 0)
    throw new Error(`${name}: ${style}/${icon} has no drawing`);
  const transforms = [];
  if (options.compose) {
    const composed = options.compose(paths);
    paths = composed.paths;
    transforms.push(composed.transform);
  }
  if (options.rotate)
    transforms.push(`rotate(${options.rotate} 12 12)`);

  const [width, height] = options.viewBox ?? [16, 16];
  const [boxX, boxY, side] = options.box ?? [0, 0, 24];
  const scale = Math.min(width, height) / side;
  const offsetX = (width - side * scale) / 2 - boxX * scale;
  const offsetY = (height - side * scale) / 2 - boxY * scale;
  const place = offsetX || offsetY ? `translate(${round(offsetX)} ${round(offsetY)}) ` : '';
  const transform = `${place}scale(${round(scale)}) ${transforms.join(' ')}`.trim();
  const paint = style === F
    ? 'fill="#000000" stroke="none"'
    : 'fill="none" stroke="#000000" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"';
  const source = sourceText(icon, style, options, version);
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" viewBox="0 0 ${width} ${height}">`,
    `<!-- ${name}: from ${source}, MIT licence, see LICENSE -->`,
    `<g transform="${transform}" ${paint}>`,
    ...paths.map((p) => `  ${p}`),
    '</g>',
    '</svg>',
    '',
  ].join('\n');
}

// Where a glyph's drawing comes from, and how it was changed.
function sourceText(icon, style, options, version) {
  const changes = [
    options.compose ? 'recomposed' : '',
    options.rotate ? `rotated ${options.rotate} degrees` : '',
    options.box ? `cropped to ${options.box[2]} × ${options.box[2]} at ${options.box[0]}, ${options.box[1]}` : '',
  ].filter(Boolean);
  return `@tabler/icons@${version} icons/${style}/${icon}.svg${changes.length ? ` (${changes.join(', ')})` : ''}`;
}

function round(value) {
  return Number(value.toFixed(6)).toString();
}

function main() {
  const version = tablerVersion();
  const names = new Set();
  for (const [name] of catalogue) {
    if (names.has(name))
      throw new Error(`${name} is listed twice`);
    names.add(name);
  }

  rmSync(glyphsDir, { recursive: true, force: true });
  mkdirSync(glyphsDir, { recursive: true });
  const sources = ['glyph\tsource icon'];
  for (const [name, icon, style, options = {}] of catalogue) {
    writeFileSync(join(glyphsDir, `${name}.svg`), glyphSvg(name, icon, style, options, version));
    sources.push(`${name}\t${sourceText(icon, style, options, version)}`);
  }
  writeFileSync(join(glyphsDir, 'SOURCES.tsv'), `${sources.join('\n')}\n`);
  writeFileSync(join(glyphsDir, 'LICENSE'), readFileSync(join(iconsPackage, 'LICENSE')));

  const files = readdirSync(glyphsDir).filter((f) => f.endsWith('.svg')).sort();
  const qrc = [
    '<!-- Made by tools/make_glyphs.mjs. -->',
    '<RCC>',
    '  <qresource prefix="/qtaux_glyphs_impl">',
    ...files.map((f) => `    <file alias="${f}" compression-algorithm="none">glyphs/${f}</file>`),
    '  </qresource>',
    '</RCC>',
    '',
  ].join('\n');
  writeFileSync(join(resourcesDir, 'qtaux_glyphs.qrc'), qrc);
  console.log(`${catalogue.length} glyphs from @tabler/icons ${version} written to ${glyphsDir}`);
}

main();
