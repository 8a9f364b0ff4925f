#pragma once

#include "metadata/metadatareader.h"

namespace talvero::metadata {

// Songs, through TagLib: MP3, FLAC, Ogg Vorbis, Opus, M4A, WAV and the like.
class TagLibReader final : public MetadataReader
{
public:
    bool readsType(QStringView extension) const override;
    FieldSet fields() const override;
    void
    read(const QString& path, FieldSet wanted, FieldValues& values, const std::function<bool()>& stop) const override;
};

} // namespace talvero::metadata
