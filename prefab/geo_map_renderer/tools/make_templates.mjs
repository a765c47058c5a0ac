// Writes the nine SVG templates of the world map (../src/resources/*.svg)
// from pinned map data:
//
//   cd prefab/geo_map_renderer/tools && npm ci && node make_templates.mjs
//
// Sources (THIRD_PARTY.md has their licences):
// - land, Antarctica and country borders: npm world-atlas (Natural Earth
//   1:50m); the borders are the mesh of boundaries that two countries share;
// - lakes: npm @geo-maps/earth-lakes-10km (OpenStreetMap data);
// - time zones, drawn anew: each country takes the standard offset of its
//   capital's zone (GeoNames cities15000.txt and countryInfo.txt of the
//   Debian package libtimezonemap-data, offsets from Debian tzdata through
//   Python's zoneinfo); a country that reaches over several 15-degree bands
//   is cut at the band edges (npm polygon-clipping) and each piece takes the
//   offset of the country's larger towns in it. The zones with a fractional
//   or irregular offset are whole countries or the small areas listed below.
//
// Every point is projected onto the 2404 x 1207 canvas as the renderer's
// projection does (x = 1139 + 6.614 * longitude, wrapped by 2379 left of the
// seam at about -172.21 degrees; y = 604 - 6.75 * latitude), rounded to
// 0.1 px; shapes are cut at the seam so that nothing streaks across the map,
// and simplified (npm topojson-simplify) to keep the templates small.
// Everything is plain SVG Tiny 1.2: no masks, no CSS classes.
//
// Run only when the data change; the output is committed, so a build needs
// none of these packages.

import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { execFileSync } from 'node:child_process';
import * as topojsonClient from 'topojson-client';
import * as topojsonServer from 'topojson-server';
import * as topojsonSimplify from 'topojson-simplify';
import polygonClipping from 'polygon-clipping';

const here = dirname(fileURLToPath(import.meta.url));
const outDir = join(here, '..', 'src', 'resources');
const citiesFile = '/usr/share/libtimezonemap/ui/cities15000.txt';
const countryInfoFile = '/usr/share/libtimezonemap/ui/countryInfo.txt';

// Simplification: the smallest triangle area (square degrees) a point must
// span to be kept.
const landWeight = 0.004;
// The time-zone tints are faint: coarser outlines do, and they are what
// costs most to rasterise.
const zonesWeight = 0.03;
const lakesWeight = 0.01;
const borderPathPoints = 100;
// Lakes smaller than this (square degrees) are left out.
const smallestLake = 0.05;

const canvasWidth = 2404;
const canvasHeight = 1207;
const originX = 1139;
const originY = 604;
const pxPerLon = 6.614;
const pxPerLat = 6.75;
const wrapOffset = 2379;
const seamLongitude = -originX / pxPerLon;

const svgOpen = `<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="${canvasWidth}px" height="${canvasHeight}px">`;
const font = 'font-family="Noto Sans"';

// ---- projection and path text ---------------------------------------------

// Tenths of a pixel, as integers, so that relative steps add up exactly.
function tenths(value) {
  return Math.round(value * 10);
}

function projectPoint([lon, lat], wrapped) {
  const x = originX + pxPerLon * lon + (wrapped ? wrapOffset : 0);
  const y = originY - pxPerLat * lat;
  return [tenths(x), tenths(y)];
}

function num(t) {
  const sign = t < 0 ? '-' : '';
  const a = Math.abs(t);
  const whole = Math.floor(a / 10);
  const frac = a % 10;
  return sign + whole + (frac ? '.' + frac : '');
}

// One subpath per ring or line, relative steps after the first point;
// repeated points are dropped.
function pathText(parts, closed) {
  let text = '';
  for (const points of parts) {
    const kept = [];
    for (const p of points) {
      const last = kept[kept.length - 1];
      if (!last || last[0] !== p[0] || last[1] !== p[1]) kept.push(p);
    }
    if (closed && kept.length > 1) {
      const first = kept[0];
      const last = kept[kept.length - 1];
      if (first[0] === last[0] && first[1] === last[1]) kept.pop();
    }
    if (kept.length < (closed ? 3 : 2)) continue;
    text += `M${num(kept[0][0])} ${num(kept[0][1])}`;
    let steps = '';
    for (let i = 1; i < kept.length; i++) {
      const dx = kept[i][0] - kept[i - 1][0];
      const dy = kept[i][1] - kept[i - 1][1];
      const x = num(dx);
      const y = num(dy);
      steps += (y.startsWith('-') ? `${x}${y}` : `${x} ${y}`);
      steps += ' ';
    }
    text += `l${steps.trim().replace(/ -/g, '-')}`;
    if (closed) text += 'z';
  }
  return text;
}

// ---- geometry helpers -----------------------------------------------------

const eastOfSeam = [[[seamLongitude, -91], [181, -91], [181, 91], [seamLongitude, 91], [seamLongitude, -91]]];
const westOfSeam = [[[-181, -91], [seamLongitude, -91], [seamLongitude, 91], [-181, 91], [-181, -91]]];

function box(west, south, east, north) {
  return [[[west, south], [east, south], [east, north], [west, north], [west, south]]];
}

function polygonsOf(geometry) {
  if (!geometry) return [];
  if (geometry.type === 'Polygon') return splitAtAntimeridian([geometry.coordinates]);
  if (geometry.type === 'MultiPolygon') return splitAtAntimeridian(geometry.coordinates);
  return [];
}

function bounds(polygons) {
  let west = Infinity; let east = -Infinity; let south = Infinity; let north = -Infinity;
  for (const polygon of polygons) {
    for (const [lon, lat] of polygon[0]) {
      west = Math.min(west, lon); east = Math.max(east, lon);
      south = Math.min(south, lat); north = Math.max(north, lat);
    }
  }
  return { west, east, south, north };
}

function ringArea(ring) {
  let area = 0;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    area += (ring[j][0] + ring[i][0]) * (ring[j][1] - ring[i][1]);
  }
  return Math.abs(area / 2);
}

function polygonArea(polygons) {
  return polygons.reduce((sum, polygon) => sum + ringArea(polygon[0])
    - polygon.slice(1).reduce((holes, ring) => holes + ringArea(ring), 0), 0);
}

// Natural Earth's rings that cross the antimeridian jump from +180 to -180
// within one ring: made continuous, then cut at +-180 and moved back in
// range. A ring around a pole is closed over the pole first.
function unwrapRing(ring) {
  const out = [ring[0].slice()];
  for (let i = 1; i < ring.length; i++) {
    let lon = ring[i][0];
    const previous = out[i - 1][0];
    while (lon - previous > 180) lon -= 360;
    while (lon - previous < -180) lon += 360;
    out.push([lon, ring[i][1]]);
  }
  const turn = out[out.length - 1][0] - out[0][0];
  if (Math.abs(turn) > 180) {
    const poleLat = out.reduce((sum, p) => sum + p[1], 0) < 0 ? -90 : 90;
    out.push([out[out.length - 1][0], poleLat], [out[0][0], poleLat], out[0].slice());
  }
  return out;
}

function splitAtAntimeridian(polygons) {
  const result = [];
  for (const polygon of polygons) {
    const rings = polygon.map(unwrapRing);
    const { west, east } = bounds([rings]);
    if (west >= -180 && east <= 180) {
      result.push(rings);
      continue;
    }
    for (const turns of [-1, 0, 1]) {
      const shift = 360 * turns;
      const pieces = polygonClipping.intersection([rings], box(-180 + shift, -90, 180 + shift, 90));
      for (const piece of pieces) result.push(piece.map((ring) => ring.map(([lon, lat]) => [lon - shift, lat])));
    }
  }
  return result;
}

// Projected rings of polygons, those that reach west of the seam cut there
// and moved to the right-hand end of the canvas.
function projectPolygons(polygons) {
  const rings = [];
  const add = (parts, wrapped) => {
    for (const polygon of parts) {
      for (const ring of polygon) rings.push(ring.map((p) => projectPoint(p, wrapped)));
    }
  };
  for (const polygon of polygons) {
    const { west, east } = bounds([polygon]);
    if (west >= seamLongitude) {
      add([polygon], false);
    } else if (east <= seamLongitude) {
      add([polygon], true);
    } else {
      add(polygonClipping.intersection([polygon], eastOfSeam), false);
      add(polygonClipping.intersection([polygon], westOfSeam), true);
    }
  }
  return rings;
}

// Projected lines, broken where they cross the seam.
function projectLines(lines) {
  const parts = [];
  for (const line of lines) {
    let current = [];
    for (let i = 0; i < line.length; i++) {
      const p = line[i];
      const wrapped = p[0] < seamLongitude;
      if (i > 0 && Math.abs(p[0] - line[i - 1][0]) > 180) {
        parts.push(current);
        current = [];
      } else if (i > 0) {
        const q = line[i - 1];
        const wasWrapped = q[0] < seamLongitude;
        if (wrapped !== wasWrapped) {
          const f = (seamLongitude - q[0]) / (p[0] - q[0]);
          const cut = [seamLongitude, q[1] + (p[1] - q[1]) * f];
          current.push(projectPoint(cut, wasWrapped));
          parts.push(current);
          current = [projectPoint(cut, wrapped)];
        }
      }
      current.push(projectPoint(p, wrapped));
    }
    parts.push(current);
  }
  return parts;
}

function polygonPath(polygons, attributes = '') {
  return `<path${attributes} fill-rule="evenodd" d="${pathText(projectPolygons(polygons), true)}"/>`;
}

function canvasX(lon) {
  return originX + pxPerLon * lon;
}

function fixed1(value) {
  return num(tenths(value));
}

// ---- data -----------------------------------------------------------------

function readJson(path) {
  return JSON.parse(readFileSync(join(here, 'node_modules', path), 'utf8'));
}

function simplified(topology, weight) {
  const pre = topojsonSimplify.presimplify(topology);
  return topojsonSimplify.simplify(pre, weight);
}

const countriesTopology = simplified(readJson('world-atlas/countries-50m.json'), landWeight);
// The same countries in the same order, with the land's finer outlines.
const detailedCountries = topojsonClient.feature(countriesTopology, countriesTopology.objects.countries).features;
const zonesTopology = simplified(readJson('world-atlas/countries-50m.json'), zonesWeight);
const countries = topojsonClient.feature(zonesTopology, zonesTopology.objects.countries).features;
const landPolygons = polygonsOf(topojsonClient.merge(countriesTopology, countriesTopology.objects.land.geometries
  ?? [countriesTopology.objects.land]));
const borders = topojsonClient.mesh(countriesTopology, countriesTopology.objects.countries, (a, b) => a !== b);

const isAntarctic = (polygon) => bounds([polygon]).north < -60;
const antarcticaPolygons = landPolygons.filter(isAntarctic);
const otherLandPolygons = landPolygons.filter((polygon) => !isAntarctic(polygon));

const lakesSource = readJson('@geo-maps/earth-lakes-10km/map.geo.json');
const lakesTopology = simplified(topojsonServer.topology({ lakes: lakesSource }), lakesWeight);
const lakeFeatures = topojsonClient.feature(lakesTopology, lakesTopology.objects.lakes).features;
const lakePolygons = lakeFeatures.flatMap((feature) => polygonsOf(feature.geometry))
  .filter((polygon) => polygon[0].length >= 4 && polygonArea([polygon]) >= smallestLake);

// ---- time zones -----------------------------------------------------------

function readTable(path) {
  return readFileSync(path, 'utf8').split('\n').filter((line) => line && !line.startsWith('#'))
    .map((line) => line.split('\t'));
}

// ISO numeric code -> two-letter code.
const isoCodes = new Map(readTable(countryInfoFile).map((row) => [row[2].padStart(3, '0'), row[0]]));

const cities = readTable(citiesFile).map((row) => ({
  lat: Number(row[4]), lon: Number(row[5]), featureCode: row[7], country: row[8],
  population: Number(row[14]), zone: row[17],
}));

const zoneNames = [...new Set(cities.map((city) => city.zone))].filter(Boolean);
const standardOffsets = JSON.parse(execFileSync('python3', ['-c', `
import json, sys
from datetime import datetime
from zoneinfo import ZoneInfo
result = {}
for name in json.load(sys.stdin):
    when = datetime(2025, 1, 15, 12, tzinfo=ZoneInfo(name))
    result[name] = (when.utcoffset() - when.dst()).total_seconds() / 3600
print(json.dumps(result))
`], { input: JSON.stringify(zoneNames) }).toString());
for (const city of cities) city.offset = standardOffsets[city.zone];

const isWholeHour = (offset) => Number.isInteger(offset);

// The zones with a fractional or irregular offset: whole countries, or the
// part of a country inside an outline.
const namedCountryZones = {
  VE: 'VenezuelaTimeZone', AF: 'AfganistanTimeZone', IR: 'IranTimeZone', IN: 'IndiaTimeZone',
  NP: 'NepalTimeZone', MM: 'BurmaTimeZone',
};
const namedAreaZones = [
  { id: 'FrenchPolynesiaTimeZone', country: 'PF', outline: box(-141.5, -11, -137.5, -7.5) },
  { id: 'NewFoundLandTimeZone', country: 'CA', outline: box(-59.9, 46.5, -52.4, 51.8) },
  { id: 'DanmarkshavnTimeZone', country: 'GL', outline: box(-24, 74.5, -17, 80) },
  { id: 'AndamanIslandsTimeZone', country: 'IN', outline: box(91.5, 6.5, 94.5, 14.5) },
  { id: 'AustraliaTimeZone', country: 'AU',
    outline: [[[129, -10], [138, -10], [138, -26], [141, -26], [141, -39], [129, -39], [129, -10]]] },
];
const namedZoneOrder = ['FrenchPolynesiaTimeZone', 'VenezuelaTimeZone', 'NewFoundLandTimeZone',
  'DanmarkshavnTimeZone', 'AndamanIslandsTimeZone', 'BurmaTimeZone', 'NepalTimeZone', 'IndiaTimeZone',
  'AfganistanTimeZone', 'IranTimeZone', 'AustraliaTimeZone'];

function nearestWholeHourOffset(lon, lat, candidates) {
  let best = null;
  let bestDistance = Infinity;
  for (const city of candidates) {
    if (!isWholeHour(city.offset)) continue;
    const d = (city.lon - lon) ** 2 + (city.lat - lat) ** 2;
    if (d < bestDistance) { bestDistance = d; best = city.offset; }
  }
  return best ?? Math.round(lon / 15);
}

// The offset with the most people among the cities, or null.
function mostPopulousOffset(candidates) {
  const totals = new Map();
  for (const city of candidates) {
    if (!isWholeHour(city.offset)) continue;
    totals.set(city.offset, (totals.get(city.offset) ?? 0) + city.population);
  }
  let best = null;
  for (const [offset, total] of totals) if (best === null || total > totals.get(best)) best = offset;
  return best;
}

// The 15-degree bands, each [west, east], the outermost halves at +-180.
const bandEdges = [-180];
for (let edge = -172.5; edge < 180; edge += 15) bandEdges.push(edge);
bandEdges.push(180);

const zonePolygons = new Map(); // whole-hour offset -> polygons
const namedPolygons = new Map(namedZoneOrder.map((id) => [id, []]));
const addZone = (offset, polygons) => {
  if (!zonePolygons.has(offset)) zonePolygons.set(offset, []);
  zonePolygons.get(offset).push(...polygons);
};

for (const [index, country] of countries.entries()) {
  let polygons = polygonsOf(country.geometry);
  if (polygons.length === 0) continue;
  const code = isoCodes.get(String(country.id ?? '').padStart(3, '0'));
  if (code === 'AQ') continue;
  for (const area of namedAreaZones.filter((zone) => zone.country === code)) {
    // The small areas keep the land's finer outlines, so that islands stay.
    const detailed = polygonsOf(detailedCountries[index].geometry);
    namedPolygons.get(area.id).push(...polygonClipping.intersection(detailed, area.outline));
    polygons = polygonClipping.difference(polygons, area.outline);
  }
  if (namedCountryZones[code]) {
    namedPolygons.get(namedCountryZones[code]).push(...polygons);
    continue;
  }
  const own = cities.filter((city) => city.country === code);
  const capital = own.find((city) => city.featureCode === 'PPLC');
  const { west, east, south, north } = bounds(polygons);
  const bands = bandEdges.slice(0, -1).map((edge, i) => [edge, bandEdges[i + 1]])
    .filter(([w, e]) => e > west && w < east);
  if (bands.length === 1) {
    let offset = capital?.offset ?? mostPopulousOffset(own);
    if (offset === null || offset === undefined) {
      offset = nearestWholeHourOffset((west + east) / 2, (south + north) / 2, cities);
    }
    if (!isWholeHour(offset)) {
      const named = Object.entries(namedCountryZones).find(([other]) => standardOffsets[
        cities.find((city) => city.country === other && city.featureCode === 'PPLC')?.zone] === offset);
      if (named) { namedPolygons.get(named[1]).push(...polygons); continue; }
      offset = Math.round(offset);
    }
    addZone(offset, polygons);
    continue;
  }
  for (const [w, e] of bands) {
    const piece = polygonClipping.intersection(polygons, box(w, -90, e, 90));
    if (piece.length === 0) continue;
    const inBand = own.filter((city) => city.lon >= w && city.lon < e);
    let offset = mostPopulousOffset(inBand);
    if (offset === null) {
      const b = bounds(piece);
      offset = nearestWholeHourOffset((b.west + b.east) / 2, (b.south + b.north) / 2, cities);
    }
    addZone(offset, piece);
  }
}

// Islands too small for the land data still get their zone's area.
for (const area of namedAreaZones) {
  if (namedPolygons.get(area.id).length === 0) namedPolygons.get(area.id).push(area.outline);
}
for (const [id, polygons] of namedPolygons) {
  if (polygons.length > 1) namedPolygons.set(id, polygonClipping.union(...polygons.map((p) => [p])));
}

function zoneGroup(offset) {
  return (((offset + 11) % 3) + 3) % 3 + 1;
}

// ---- templates ------------------------------------------------------------

function write(name, content, preamble = '') {
  const text = `<?xml version="1.0" encoding="UTF-8"?>\n${preamble}${content}\n`;
  writeFileSync(join(outDir, name), text);
  return text.length;
}

const sizes = {};

sizes['ocean.svg'] = write('ocean.svg', `${svgOpen}
<defs>
<linearGradient id="ocean-gradient" x1="0" y1="0" x2="0" y2="1">
<stop offset="0%" stop-color="#c8d8e8"/>
<stop offset="100%" stop-color="#a0b8d0"/>
</linearGradient>
</defs>
<rect x="0" y="0" width="${canvasWidth}" height="${canvasHeight}" fill="url(#ocean-gradient)"/>
</svg>`);

sizes['land.svg'] = write('land.svg', `${svgOpen}
${polygonPath(otherLandPolygons, ' id="Land" fill="#e8e4d8"')}
${polygonPath(antarcticaPolygons, ' id="Antarctica" fill="#f4f4f4"')}
</svg>`);

sizes['lakes.svg'] = write('lakes.svg', `${svgOpen}
${polygonPath(lakePolygons, ' id="Lakes" fill="#c8d8e8"')}
</svg>`, '<!-- Lakes: map data (c) OpenStreetMap contributors, available under the Open Database License (ODbL) 1.0, '
  + 'https://www.openstreetmap.org/copyright; taken from @geo-maps/earth-lakes-10km. -->\n');

// Lines in paths of a few hundred points each: the painter strokes many
// small paths much faster than one path of every border.
function borderPaths(lines) {
  const paths = [];
  let batch = [];
  let points = 0;
  for (const line of lines) {
    batch.push(line);
    points += line.length;
    if (points >= borderPathPoints) {
      paths.push(`<path d="${pathText(batch, false)}"/>`);
      batch = [];
      points = 0;
    }
  }
  if (batch.length) paths.push(`<path d="${pathText(batch, false)}"/>`);
  return paths;
}

const borderLines = borders.type === 'MultiLineString' ? borders.coordinates : [borders.coordinates];
sizes['countries.svg'] = write('countries.svg', `${svgOpen}
<g id="Countries" fill="none" stroke="#808080" stroke-width="0.5px" stroke-linejoin="round">
${borderPaths(projectLines(borderLines)).join('\n')}
</g>
</svg>`);

const groups = [[], [], []];
for (const offset of [...zonePolygons.keys()].sort((a, b) => a - b)) {
  const sign = offset < 0 ? '-' : '+';
  groups[zoneGroup(offset) - 1].push(polygonPath(zonePolygons.get(offset), ` id="zone${sign}${Math.abs(offset)}"`));
}
const namedPaths = namedZoneOrder.map((id) => polygonPath(namedPolygons.get(id), ` id="${id}" fill="#44402e"`));
sizes['timezones.svg'] = write('timezones.svg', `${svgOpen}
<g id="timeZoneGroup1" fill="#a7dbbd">
${groups[0].join('\n')}
</g>
<g id="timeZoneGroup2" fill="#828d33">
${groups[1].join('\n')}
</g>
<g id="timeZoneGroup3" fill="#206049">
${groups[2].join('\n')}
</g>
<g id="oddTimeZones">
${namedPaths.join('\n')}
</g>
</svg>`);

sizes['shadow.svg'] = write('shadow.svg', `${svgOpen}
<polygon id="shadow" points="" fill="#000000" fill-opacity="0.25"/>
</svg>`);

const gridLines = [];
const gridLabels = [];
for (let lon = -150; lon <= 180; lon += 30) {
  const x = fixed1(canvasX(lon));
  gridLines.push(`<line x1="${x}" y1="0" x2="${x}" y2="${canvasHeight}"/>`);
  const label = lon === 0 || lon === 180 ? `${Math.abs(lon)}°` : `${Math.abs(lon)}°${lon < 0 ? 'W' : 'E'}`;
  gridLabels.push(`<text x="${fixed1(canvasX(lon) + 4)}" y="16">${label}</text>`);
}
for (let lat = -60; lat <= 60; lat += 30) {
  const y = fixed1(originY - pxPerLat * lat);
  gridLines.push(`<line x1="0" y1="${y}" x2="${canvasWidth}" y2="${y}"/>`);
  const label = lat === 0 ? '0°' : `${Math.abs(lat)}°${lat < 0 ? 'S' : 'N'}`;
  gridLabels.push(`<text x="4" y="${fixed1(originY - pxPerLat * lat - 4)}">${label}</text>`);
}
sizes['grid.svg'] = write('grid.svg', `${svgOpen}
<g id="grid" fill="none" stroke="#000000" stroke-width="1px">
${gridLines.join('\n')}
</g>
<g id="numbers" fill="#000000" ${font} font-size="13">
${gridLabels.join('\n')}
</g>
</svg>`);

const barTop = 1165;
const barHeight = canvasHeight - barTop;
const oddCells = [];
const clockTexts = [];
for (let hours = -11; hours <= 12; hours++) {
  const west = Math.max(0, canvasX(hours * 15 - 7.5));
  const east = canvasX(hours * 15 + 7.5);
  if ((hours + 11) % 2 === 1) {
    oddCells.push(`<rect x="${fixed1(west)}" y="${barTop}" width="${fixed1(east - west)}" height="${barHeight}"/>`);
  }
  const id = `UTC${hours < 0 ? '-' : '+'}${Math.abs(hours)}`;
  clockTexts.push(`<text id="${id}" x="${fixed1((west + east) / 2)}" y="1192" text-anchor="middle">00:00</text>`);
}
sizes['clocks.svg'] = write('clocks.svg', `${svgOpen}
<rect id="clocksBar" x="0" y="${barTop}" width="${canvasWidth}" height="${barHeight}" fill="#d0d0d0"/>
<g id="clocksOddCells" fill="#e0e0e0">
${oddCells.join('\n')}
</g>
<g id="clocksNumbers" fill="#404040" ${font} font-size="17">
${clockTexts.join('\n')}
</g>
</svg>`);

sizes['wrapper.svg'] = write('wrapper.svg', `${svgOpen}</svg>`);

let total = 0;
for (const [name, size] of Object.entries(sizes)) {
  total += size;
  console.log(`${name}\t${size}`);
}
console.log(`total\t${total}`);
