#include "listings/data/DefinicionesInformes.h"

#include <QDir>
#include <QFileInfo>

#include "app/Aplicacion.h"
#include "common/FuncionesNumeros.h"
#include "data/Configuracion.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/win/Rutas.h"

namespace {

const QChar kSeparador(0x00FF);

QString Serie(const QString& Prefijo, const QString& Nombre) {
  QStringList l;
  for (int i = 1; i <= 10; ++i) l << Prefijo + QLatin1Char('_') + Nombre + QString::number(i);
  return l.join(QLatin1Char(','));
}

QString Especificacion() {
  QStringList e{QStringLiteral("S6_APL*,S10_COD*,S40_NOM,I_FIC,S40_TIT,I_ORI,I_LET,I_LIN,S60_LINSQL"),
                Serie(QStringLiteral("S6"), QStringLiteral("CAM")),
                Serie(QStringLiteral("S20"), QStringLiteral("DES")),
                Serie(QStringLiteral("I"), QStringLiteral("POS")),
                Serie(QStringLiteral("S6"), QStringLiteral("CAMREL")),
                QStringLiteral("S10_ORD,S10_GRUA,S10_TOTA,S10_TOT"),
                QStringLiteral("S6_CAMINC1,S6_CAMINC2,S6_CAMINC3,S6_CAMINC4,I_COMP1,I_COMP2,I_COMP3,I_COMP4"),
                QStringLiteral("S10_VAL1,S10_VAL2,S10_VAL3,S10_VAL4,I_REL1,I_REL2,I_REL3")};
  return e.join(QLatin1Char(','));
}

// A value of the file for its column: integers read as the program reads
// them (0 when they are not a number), text as it stands.
QVariant ValorColumna(const QString& Texto, TFieldType Tipo) {
  if (Tipo == ftInteger) return qlonglong(TextoAEntero(Texto));
  return Texto;
}

QString TextoColumna(const TField* Campo) {
  const QVariant v = Campo->Value();
  if (Campo->DataType() == ftInteger)
    return QString::number(v.isNull() ? 0 : v.toLongLong());
  return v.isNull() ? QString() : v.toString();
}

}  // namespace

const QString EspecificacionInformes = Especificacion();

QString FicheroDefinicionesInformes() {
  const TAplicacion* a = ObtenerAplicacion();
  // No installation folders, no file (never one at the file system's root).
  if (!a || (a->DiscoDatos + a->RutaRaiz).isEmpty()) return {};
  return RutaPlataforma(a->DiscoDatos + a->RutaRaiz + QLatin1Char('\\') + a->Aplicacion + QStringLiteral("\\DATOS\\") +
                        a->Aplicacion + QStringLiteral("IF.VZK"));
}

TClientDataSet* CrearDefinicionesInformes() {
  TClientDataSet* d = CrearTablaMemoria(QStringLiteral("InformesX"), EspecificacionInformes);
  if (d) d->Open();
  return d;
}

bool CargarDefinicionesInformes(TClientDataSet* Datos, const QString& Fichero) {
  if (!Datos || Fichero.isEmpty()) return false;
  const QFileInfo info(Fichero);
  if (!QDir().mkpath(info.absolutePath())) return false;
  QFile f(Fichero);
  if (!info.exists()) {
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.close();
    return true;
  }
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QString texto = QString::fromUtf8(f.readAll());
  const QList<TFieldDef> columnas = Datos->FieldDefs();
  for (QString linea : texto.split(QLatin1Char('\n'))) {
    if (linea.endsWith(QLatin1Char('\r'))) linea.chop(1);
    if (linea.isEmpty()) continue;
    const QStringList campos = linea.split(kSeparador);
    const QString apl = campos.value(0);
    const QString cod = campos.value(1);
    if (BuscarClaveConsulta(Datos, apl + kSeparador + cod)) continue;
    Datos->Append();
    for (qsizetype i = 0; i < columnas.size(); ++i)
      Datos->FieldByName(columnas.at(i).Name)->setValue(ValorColumna(campos.value(i), columnas.at(i).DataType));
    Datos->Post();
  }
  return true;
}

QString LineaDefinicionInforme(TClientDataSet* Datos) {
  QStringList campos;
  for (const TFieldDef& c : Datos->FieldDefs()) campos << TextoColumna(Datos->FieldByName(c.Name));
  return campos.join(kSeparador);
}

bool GrabarDefinicionesInformes(TClientDataSet* Datos, const QString& Fichero) {
  if (!Datos || Fichero.isEmpty()) return false;
  QDir().mkpath(QFileInfo(Fichero).absolutePath());
  // The rows of every program, whatever the bar shows.
  const bool filtrado = Datos->Filtered();
  Datos->setFiltered(false);
  QByteArray bytes;
  for (Datos->First(); !Datos->Eof(); Datos->Next()) bytes += LineaDefinicionInforme(Datos).toUtf8() + "\r\n";
  Datos->setFiltered(filtrado);
  Datos->First();
  return EscribirBytesFichero(Fichero, bytes, false);
}
