#pragma once

#include "metadata/metadatareader.h"

namespace talvero::metadata {

// Videos, through FFmpeg's libavformat: MP4, MOV, MKV, WebM, AVI and the like. Only the
// container's header is read; no frame is decoded.
class AvFormatReader final : public MetadataReader
{
public:
    AvFormatReader();

    bool readsType(QStringView extension) const override;
    FieldSet fields() const override;
    void
    read(const QString& path, FieldSet wanted, FieldValues& values, const std::function<bool()>& stop) const override;
};

} // namespace talvero::metadata
