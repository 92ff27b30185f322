/*
 * Finds the stored documents of the selected journal entries and copies them to a folder.
 * CondicionesExportacion turns the selection into a filter, AsientosExportacion reduces the
 * matching lines to entries, and ExportarDocumentos asks DocumentosAsiento for the files of each
 * entry. The link between an entry and its files is the file name alone.
 */
#include "accounting/ExportacionDocumentos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "accounting/ParametrosEmpresa.h"

namespace {

// Refuses path separators and "..", so that a code cannot lead out of the folder; an empty text
// passes.
bool ParteNombre(const QString& Texto) {
  return !Texto.contains(QLatin1Char('/')) && !Texto.contains(QLatin1Char('\\')) && !Texto.contains(QStringLiteral(".."));
}

}  // namespace

TCadenaFiltro CondicionesExportacion(const TSeleccionDocumentos& s) {
  TCadenaFiltro f;
  // A blank text or a zero number means no bound on that side.
  if (!s.Periodo.trimmed().isEmpty()) f.Anadir(Igual(QStringLiteral("EJE"), s.Periodo.trimmed()));
  if (!s.Serie.trimmed().isEmpty()) f.Anadir(Igual(QStringLiteral("SER"), s.Serie.trimmed()));
  if (s.Inicial != 0) f.Anadir(MayorIgual(QStringLiteral("FEC"), s.Inicial));
  if (s.Final != 0) f.Anadir(MenorIgual(QStringLiteral("FEC"), s.Final));
  if (s.DocInicial != 0) f.Anadir(MayorIgual(QStringLiteral("COD"), s.DocInicial));
  if (s.DocFinal != 0) f.Anadir(MenorIgual(QStringLiteral("COD"), s.DocFinal));
  if (!s.Subcuenta.trimmed().isEmpty()) f.Anadir(Igual(QStringLiteral("CTA"), s.Subcuenta.trimmed()));
  return f;
}

QList<TAsientoDocumentos> AsientosExportacion(const TSeleccionDocumentos& s) {
  QList<TAsientoDocumentos> r;
  for (const TFilaDatos& f : LeerFilasFicheroCampos(7, QStringLiteral("EJE,SER,COD"), QStringLiteral("EJE,SER,COD"), 0,
                                                    CondicionesExportacion(s))) {
    const TAsientoDocumentos a{f.value(QStringLiteral("EJE")).toString().trimmed(),
                               f.value(QStringLiteral("SER")).toString().trimmed(),
                               f.value(QStringLiteral("COD")).toInt()};
    // An entry has a row for each line. The query's order puts equal entries together, so
    // comparing with the last one kept is enough: numbers 5, 5, 6 of one series give 5 and 6.
    if (!r.isEmpty() && r.last().Periodo == a.Periodo && r.last().Serie == a.Serie && r.last().Numero == a.Numero)
      continue;
    r << a;
  }
  return r;
}

QStringList DocumentosAsiento(const QString& Almacen, const QString& Empresa, const TAsientoDocumentos& a) {
  if (!ParteNombre(a.Periodo) || !ParteNombre(a.Serie) || !ParteNombre(Empresa)) return {};
  // The closing "_" keeps entry 12 from taking the files of entry 120.
  const QString prefijo = Empresa + QLatin1Char('_') + a.Periodo + QLatin1Char('_') + a.Serie + QLatin1Char('_') +
                          QString::number(a.Numero) + QLatin1Char('_');
  QStringList r;
  for (const QString& n : QDir(Almacen).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
    if (n.startsWith(prefijo)) r << n;
  return r;
}

void VaciarCarpetaDocumentos(const QString& Carpeta) {
  QDir d(Carpeta);
  for (const QString& n : d.entryList(QDir::Files | QDir::NoDotAndDotDot)) QFile::remove(d.filePath(n));
}

TResultadoExportacion ExportarDocumentos(const QString& Almacen, const QString& Destino, const QString& Empresa,
                                         const QList<TAsientoDocumentos>& Asientos,
                                         const std::function<void(const TAsientoDocumentos&)>& Avance) {
  TResultadoExportacion r;
  const QDir origen(Almacen), destino(Destino);
  for (const TAsientoDocumentos& a : Asientos) {
    if (Avance) Avance(a);
    for (const QString& n : DocumentosAsiento(Almacen, Empresa, a)) {
      const QString temporal = destino.filePath(QStringLiteral(".") + n + QStringLiteral(".parcial"));
      // QFile::copy does not overwrite, so a partial file left by an interrupted run has to go
      // first.
      QFile::remove(temporal);
      bool hecho = QFile::copy(origen.filePath(n), temporal);
      if (hecho) {
        // QFile::rename does not overwrite either, so the old file is removed, but only after the
        // copy has succeeded.
        QFile::remove(destino.filePath(n));
        hecho = QFile::rename(temporal, destino.filePath(n));
      }
      if (!hecho) {
        QFile::remove(temporal);
        // A failed file is noted by name and the run goes on with the next one.
        r.Fallidos << n;
        continue;
      }
      ++r.Copiados;
    }
  }
  return r;
}
