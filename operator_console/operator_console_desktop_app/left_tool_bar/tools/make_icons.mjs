// Makes the icons of the left tool bar (../resources/icons), the status
// bar's lock (../../status_bar/resources/lock-icon.svg), the options pages'
// tab icons (../../options_dialog/resources) and the palette page's icon
// (devkit/palette_settings/palette_settings_gui/resources) and the room tabs'
// leave button (../../room_tab_pane/resources), the input pane's tool
// bar and send button (../../input_pane/resources/icons) and the corner
// notifications' icons (../../corner_notifications/resources), the blocked-IP
// list's trash can and the magnifiers of its and the canned responses
// view's search fields (../../access_restrictions_view/resources,
// ../../canned_responses_view/resources) from the Tabler
// icon set (@tabler/icons, MIT licence), pinned in package.json and
// package-lock.json:
//
//   cd operator_console/operator_console_desktop_app/left_tool_bar/tools && npm ci && node make_icons.mjs
//
// Each icon is the named 24 × 24 outline drawing scaled onto a 16 × 16 view
// box, or kept at 24 × 24 where a row says so, drawn with the set's stroke of
// 2 or the wider one a row gives (the room tabs' small leave cross, which
// would otherwise be drawn in faint sub-pixel lines). The tool bar's and the options pages' icons are black, so that the button style can tint
// them; the lock keeps its own grey, and the side bar's row icons
// (../../side_bar/resources/icons), drawn untinted, a mid grey that reads on
// the light and the dark palette. The visitor list's icons
// (../../visitor_list_view/resources) are black for the button style, except
// the three chat-status marks, which keep a green, blue and orange of their own. The operator list's
// button and page icons (../../operator_list_view/resources) are black too, and so is the map's options page
// icon (../../../operator_console_geo_location_map/geo_location_map_view/resources). Every file names its source in a
// comment; the output is committed, so a build needs no registry.

import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const iconsPackage = join(here, 'node_modules', '@tabler', 'icons');
const iconsDir = join(here, '..', 'resources', 'icons');
const statusBarDir = join(here, '..', '..', 'status_bar', 'resources');
const optionsDialogDir = join(here, '..', '..', 'options_dialog', 'resources');
const paletteSettingsDir = join(here, '..', '..', '..', '..', 'devkit', 'palette_settings', 'palette_settings_gui', 'resources');
const roomTabPaneDir = join(here, '..', '..', 'room_tab_pane', 'resources');
const sideBarDir = join(here, '..', '..', 'side_bar', 'resources', 'icons');
const inputPaneDir = join(here, '..', '..', 'input_pane', 'resources', 'icons');
const visitorListDir = join(here, '..', '..', 'visitor_list_view', 'resources');
const operatorListDir = join(here, '..', '..', 'operator_list_view', 'resources');
const cornerNotificationsDir = join(here, '..', '..', 'corner_notifications', 'resources');
const accessRestrictionsDir = join(here, '..', '..', 'access_restrictions_view', 'resources');
const cannedResponsesDir = join(here, '..', '..', 'canned_responses_view', 'resources');
const geoLocationMapDir = join(here, '..', '..', '..', 'operator_console_geo_location_map', 'geo_location_map_view', 'resources');

// File, Tabler outline icon, colour, folder and, when not 16 and 2, the side
// and the stroke width.
const catalogue = [
  ['chats-icon.svg', 'messages', '#000000', iconsDir],
  ['team-icon.svg', 'headset', '#000000', iconsDir],
  ['visitors-icon.svg', 'users-group', '#000000', iconsDir],
  ['geo-location-map-icon.svg', 'map-pin-2', '#000000', iconsDir],
  ['events-icon.svg', 'info-circle', '#000000', iconsDir],
  ['options-icon.svg', 'settings', '#000000', iconsDir],
  ['billing-icon.svg', 'cash-banknote', '#000000', iconsDir],
  ['online-icon.svg', 'circle-check', '#000000', iconsDir],
  ['offline-icon.svg', 'circle-x', '#000000', iconsDir],
  ['away-icon.svg', 'clock', '#000000', iconsDir],
  ['connecting1-icon.svg', 'circle-chevron-left', '#000000', iconsDir],
  ['connecting2-icon.svg', 'circle-chevron-right', '#000000', iconsDir],
  ['lock-icon.svg', 'lock-check', '#727a84', statusBarDir],
  ['events-icon.svg', 'bell', '#000000', optionsDialogDir],
  ['general-icon.svg', 'adjustments-horizontal', '#000000', optionsDialogDir],
  ['view-icon.svg', 'layout-sidebar', '#000000', optionsDialogDir],
  ['rooms-icon.svg', 'messages', '#000000', optionsDialogDir],
  ['login-icon.svg', 'key', '#000000', optionsDialogDir],
  ['diagnostics-icon.svg', 'stethoscope', '#000000', optionsDialogDir],
  ['network-proxy-icon.svg', 'network', '#000000', optionsDialogDir],
  ['regional-icon.svg', 'world', '#000000', optionsDialogDir],
  ['text-message-pane-icon.svg', 'message-2', '#000000', optionsDialogDir],
  ['message-input-area-icon.svg', 'keyboard', '#000000', optionsDialogDir],
  ['palette-settings-icon.svg', 'palette', '#000000', paletteSettingsDir],
  ['leave-room-button.svg', 'x', '#000000', roomTabPaneDir, 16, 3.5],
  ['user-icon.svg', 'user', '#8c8c8c', sideBarDir],
  ['question-icon.svg', 'help', '#8c8c8c', sideBarDir],
  ['location-icon.svg', 'map-pin', '#8c8c8c', sideBarDir],
  ['ip-icon.svg', 'network', '#8c8c8c', sideBarDir],
  ['os-icon.svg', 'device-desktop', '#8c8c8c', sideBarDir],
  ['browser-icon.svg', 'world', '#8c8c8c', sideBarDir],
  ['current-page-icon.svg', 'file', '#8c8c8c', sideBarDir],
  ['called-from-page-icon.svg', 'link', '#8c8c8c', sideBarDir],
  ['local-time-icon.svg', 'clock', '#8c8c8c', sideBarDir],
  ['referrer-icon.svg', 'external-link', '#8c8c8c', sideBarDir],
  ['host-icon.svg', 'server', '#8c8c8c', sideBarDir],
  ['user-agent-string-icon.svg', 'code', '#8c8c8c', sideBarDir],
  ['send-icon.svg', 'send', '#000000', inputPaneDir],
  ['canned-responses-icon.svg', 'messages', '#000000', inputPaneDir],
  ['select-smiley-icon.svg', 'mood-smile', '#000000', inputPaneDir],
  ['select-all-icon.svg', 'select-all', '#000000', inputPaneDir],
  ['cut-icon.svg', 'cut', '#000000', inputPaneDir],
  ['copy-icon.svg', 'copy', '#000000', inputPaneDir],
  ['paste-icon.svg', 'clipboard', '#000000', inputPaneDir],
  ['send-file-icon.svg', 'paperclip', '#000000', inputPaneDir],
  ['send-image-from-clipboard-icon.svg', 'photo-up', '#000000', inputPaneDir],
  ['show-image-previews-icon.svg', 'photo', '#000000', inputPaneDir],
  ['hide-image-previews-icon.svg', 'photo-off', '#000000', inputPaneDir],
  ['invite-operator-icon.svg', 'user-plus', '#000000', inputPaneDir],
  ['block-icon.svg', 'ban', '#000000', inputPaneDir],
  ['options-page-icon.svg', 'users-group', '#000000', visitorListDir],
  ['toolbar/general-info.svg', 'id', '#000000', visitorListDir],
  ['toolbar/navigations.svg', 'route', '#000000', visitorListDir],
  ['toolbar/go-to-chat.svg', 'message-forward', '#000000', visitorListDir],
  ['toolbar/proactive-chat.svg', 'message-plus', '#000000', visitorListDir],
  ['toolbar/freeze-list.svg', 'snowflake', '#000000', visitorListDir],
  ['icons/chat-in-my-room.svg', 'message-circle', '#2e9e3e', visitorListDir],
  ['icons/chat-in-current-room.svg', 'message-dots', '#2f7fe0', visitorListDir],
  ['icons/chat-in-foreign-room.svg', 'messages', '#e07800', visitorListDir],
  ['call-icon.svg', 'phone', '#000000', operatorListDir],
  ['invite-icon.svg', 'user-plus', '#000000', operatorListDir],
  ['mail-to-icon.svg', 'mail', '#000000', operatorListDir],
  ['options-icon.svg', 'settings', '#000000', operatorListDir],
  ['switch-to-room-icon.svg', 'message-forward', '#000000', operatorListDir],
  ['options-page-icon.svg', 'headset', '#000000', operatorListDir],
  ['new-visitor-icon.svg', 'user-plus', '#2f7fd8', cornerNotificationsDir],
  ['message-icon.svg', 'message-circle', '#2f7fd8', cornerNotificationsDir],
  ['operator-icon.svg', 'headset', '#2f7fd8', cornerNotificationsDir],
  ['operator-online-icon.svg', 'circle-check', '#2e9e44', cornerNotificationsDir],
  ['operator-offline-icon.svg', 'circle-x', '#c62828', cornerNotificationsDir],
  ['operator-away-icon.svg', 'clock', '#e0a000', cornerNotificationsDir],
  ['visitor-icon.svg', 'phone-incoming', '#2e9e44', cornerNotificationsDir],
  ['file-icon.svg', 'file', '#8c8c8c', cornerNotificationsDir],
  ['info-icon.svg', 'info-circle', '#2f7fd8', cornerNotificationsDir],
  ['offline-icon.svg', 'plug-connected-x', '#c62828', cornerNotificationsDir],
  ['online-icon.svg', 'plug-connected', '#2e9e44', cornerNotificationsDir],
  ['remove-icon.svg', 'trash', '#383838', accessRestrictionsDir],
  ['search-icon.svg', 'search', '#ffffff', accessRestrictionsDir, 24],
  ['search-icon.svg', 'search', '#ffffff', cannedResponsesDir, 24],
  ['options-page-icon.svg', 'map-pin', '#000000', geoLocationMapDir],
];

const version = JSON.parse(readFileSync(join(iconsPackage, 'package.json'), 'utf8')).version;

function iconSvg(file, icon, colour, side = 16, strokeWidth = 2) {
  const text = readFileSync(join(iconsPackage, 'icons', 'outline', `${icon}.svg`), 'utf8');
  // The set marks its 24 × 24 box with an invisible path; drop it.
  const paths = (text.match(/<path\b[^>]*\/>/g) ?? []).filter((p) => !p.includes('d="M0 0h24v24H0z"'));
  if (paths.length === 0)
    throw new Error(`${file}: ${icon} has no drawing`);
  return [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${side}" height="${side}" viewBox="0 0 ${side} ${side}">`,
    `<!-- ${file}: from @tabler/icons@${version} icons/outline/${icon}.svg, MIT licence -->`,
    `<g transform="scale(${side === 24 ? 1 : 0.666667})" fill="none" stroke="${colour}" stroke-width="${strokeWidth}" stroke-linecap="round" stroke-linejoin="round">`,
    ...paths.map((p) => `  ${p.replace(/currentColor/g, colour)}`),
    '</g>',
    '</svg>',
    '',
  ].join('\n');
}

for (const [file, icon, colour, folder, side, strokeWidth] of catalogue)
  writeFileSync(join(folder, file), iconSvg(file, icon, colour, side, strokeWidth));
for (const folder of new Set(catalogue.map((row) => row[3])))
  writeFileSync(join(folder, 'LICENSE'), readFileSync(join(iconsPackage, 'LICENSE')));
console.log(`${catalogue.length} icons from @tabler/icons ${version} written`);
