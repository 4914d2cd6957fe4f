#pragma once

#include "engine/render/Bitmap.h"

#include <cstdint>
#include <vector>

namespace skyrowan {

/// Draws win rates level by level as lines on a white picture, with a mark where an episode begins.
class CurvePlot {
public:
    struct Series {
        std::vector<double> rates;
        std::uint32_t rgb = 0;
    };

    CurvePlot(int width, int height);

    void addSeries(Series series) { _series.push_back(std::move(series)); }
    /// Before the level of that index.
    void addEpisodeStart(int index) { _episodeStarts.push_back(index); }
    Bitmap draw() const;

private:
    void line(Bitmap& picture, double x0, double y0, double x1, double y1, std::uint32_t rgb, int thickness) const;
    static void dot(Bitmap& picture, int x, int y, std::uint32_t rgb, int radius);
    double xOf(std::size_t index, std::size_t count) const;
    double yOf(double rate) const;

    int _width;
    int _height;
    std::vector<Series> _series;
    std::vector<int> _episodeStarts;
};

} // namespace skyrowan
