#pragma once

#include "geo_map_renderer/impl/SvgLayer.h"

// The eight layers of the world map, in the order they are painted.
namespace geo_map_renderer_impl {

// The ocean's vertical gradient over the whole canvas.
class OceanLayer : public SvgLayer
{
public:
    QDomDocument buildDocument(const GeoMapRendererOptions& options) const override;
};

// Lines every 30 degrees and their degree labels.
class GridLayer : public SvgLayer
{
public:
    QDomDocument buildDocument(const GeoMapRendererOptions& options) const override;
};

// All land, and Antarctica apart.
class LandLayer : public SvgLayer
{
public:
    QDomDocument buildDocument(const GeoMapRendererOptions& options) const override;
};

class LakesLayer : public SvgLayer
{
public:
    QDomDocument buildDocument(const GeoMapRendererOptions& options) const override;
};

// Tints of the whole-hour zones in three alternating groups, and the zones
// with fractional offsets.
class TimeZonesLayer : public SvgLayer
{
public:
    QDomDocument buildDocument(const GeoMapRendererOptions& options) const override;
};

class CountriesLayer : public SvgLayer
{
public:
    QDomDocument buildDocument(const GeoMapRendererOptions& options) const override;
};

// The night side of the options' moment.
class ShadowLayer : public SvgLayer
{
public:
    QDomDocument buildDocument(const GeoMapRendererOptions& options) const override;
};

// The bar along the bottom edge with the time of each whole-hour zone.
class ClocksLayer : public SvgLayer
{
public:
    QDomDocument buildDocument(const GeoMapRendererOptions& options) const override;
};

} // namespace geo_map_renderer_impl
