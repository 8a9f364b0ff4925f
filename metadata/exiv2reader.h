#pragma once

#include "metadata/metadatareader.h"

namespace talvero::metadata {

// Photos, through Exiv2: JPEG, TIFF, PNG, WebP, HEIC where the library reads it, and the
// cameras' raw files.
class Exiv2Reader final : public MetadataReader
{
public:
    Exiv2Reader();

    bool readsType(QStringView extension) const override;
    FieldSet fields() const override;
    void
    read(const QString& path, FieldSet wanted, FieldValues& values, const std::function<bool()>& stop) const override;
};

} // namespace talvero::metadata
