#pragma once
// The export of the documents that the document store keeps for journal
// entries: the entries with lines within the bounds (file 7), the store's
// files of each (named company + "_" + period + "_" + series + "_" +
// number + "_" + anything), and their copy into a target folder.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "data/Condiciones.h"

struct TSeleccionDocumentos {
  QString Periodo;
  QString Serie;
  int Inicial = 0;
  int Final = 0;
  int DocInicial = 0;
  int DocFinal = 0;
  QString Subcuenta;
  bool SinAcotaciones() const {
    return Periodo.trimmed().isEmpty() && Serie.trimmed().isEmpty() && Subcuenta.trimmed().isEmpty() && Inicial == 0 &&
           Final == 0;
  }
};

struct TAsientoDocumentos {
  QString Periodo;
  QString Serie;
  int Numero = 0;
};

// The conditions given, in a fixed order, values bound.
TCadenaFiltro CondicionesExportacion(const TSeleccionDocumentos& Seleccion);
// The distinct entries of the lines within the bounds, in EJE, SER, COD
// order.
QList<TAsientoDocumentos> AsientosExportacion(const TSeleccionDocumentos& Seleccion);
// The store's plain, visible files of the entry, sorted by name: those
// whose name begins with the entry's prefix, compared literally. None when
// the period or the series could not be part of a plain name.
QStringList DocumentosAsiento(const QString& Almacen, const QString& Empresa, const TAsientoDocumentos& Asiento);
// Deletes the plain, visible files of the folder (no subfolder).
void VaciarCarpetaDocumentos(const QString& Carpeta);

struct TResultadoExportacion {
  int Copiados = 0;
  QStringList Fallidos;  // names whose copy failed
};
// Copies every document of each entry into Destino under its own name
// (a file there replaced only once the copy is whole). Avance is told of
// each entry.
TResultadoExportacion ExportarDocumentos(const QString& Almacen, const QString& Destino, const QString& Empresa,
                                         const QList<TAsientoDocumentos>& Asientos,
                                         const std::function<void(const TAsientoDocumentos&)>& Avance = {});
