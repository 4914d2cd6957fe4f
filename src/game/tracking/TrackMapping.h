#pragma once

#include <string>
#include <string_view>

namespace skyrowan {

/// The names by which tracking knows the game's things.
class ITrackMappingService_1 {
public:
    virtual std::string getLooseType(std::string_view type) const = 0;
    virtual std::string getPostType(std::string_view type) const = 0;
    virtual std::string getPlaceType(std::string_view type) const = 0;
    virtual std::string getBoosters(unsigned itemId) const = 0;
    virtual std::string getGroupItems(unsigned groupId) const = 0;

protected:
    ~ITrackMappingService_1() = default;
};

/// The tracking names of the catalogue's items and groups, which a game keeps as a part of its context
/// (`context().one<TrackMapping>()`).
class TrackMapping final : public ITrackMappingService_1 {
public:
    std::string getLooseType(std::string_view) const override { return "getLooseType not use"; }
    std::string getPostType(std::string_view) const override { return ""; }
    std::string getPlaceType(std::string_view) const override { return ""; }
    std::string getBoosters(unsigned itemId) const override;
    std::string getGroupItems(unsigned groupId) const override;
};

} // namespace skyrowan
