#pragma once
// The page texts of a listing for the floor of its PDF (SueloPdf): the
// listing laid out by Listar while a preview that shows nothing keeps the
// texts of its pages, one list a page; the preview removed after.

#include <QList>
#include <QStringList>

#include <functional>

#include "listings/data/SalidasListado.h"

inline QList<QStringList> PaginasBanco(const std::function<void()>& Listar) {
  QList<QStringList> textos;
  EstablecerPreviewListado([&](const TDatosReport& d) {
    for (const TPaginaBandas& p : d.Paginas) textos << p.Textos();
  });
  Listar();
  EstablecerPreviewListado({});
  return textos;
}
