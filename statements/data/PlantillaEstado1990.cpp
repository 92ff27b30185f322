#include "statements/data/PlantillaEstado1990.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <cmath>

#include "app/SalidasInformes.h"
#include "common/FuncionesFechas.h"
#include "data/Condiciones.h"
#include "data/Consultas.h"
#include "data/Importes.h"
#include "platform/db/ClientDataSet.h"
#include "platform/win/Rutas.h"

namespace {

QString Texto(const TConsultaAbierta& c, const char* Campo) {
  TField* f = c->FindField(QString::fromLatin1(Campo));
  return f ? f->AsString() : QString();
}

QString Importe(double v) { return std::llround(v * 100) == 0 ? QString() : ImporteATexto(true, v); }

}  // namespace

TDefinicionPlantilla DefinicionPlantilla(const QList<TFilaPlantilla>& Filas, bool Formulas) {
  TDefinicionPlantilla d;
  QList<TFilaDefinicion> filas;
  int lineas[3] = {0, 0, 0};
  for (const TFilaPlantilla& f : Filas) {
    if (f.Lado != 1 && f.Lado != 2) continue;
    if (lineas[f.Lado] >= LineasLadoPlantilla) continue;
    const int numero = (f.Lado - 1) * 100 + ++lineas[f.Lado];
    d.Etiquetas.insert(numero, f.Etiqueta.left(LongitudEtiquetaPlantilla));
    if (Formulas && f.Cuentas.startsWith(QLatin1Char('('))) {
      d.Formulas.append({numero, f.Cuentas});
      continue;
    }
    filas << TFilaDefinicion{numero, f.Cuentas, QString()};
  }
  d.Definicion = TDefinicionLibro(filas, MarcasFamilia(TFamiliaLibro::Plan1990));
  return d;
}

QList<TFilaPlantilla> LeerFilasPlantilla(const QString& Codigo) {
  QList<TFilaPlantilla> r;
  const TConsultaAbierta c(AbrirConsulta(74, QStringLiteral("FIC,ETI"), QStringLiteral("ETI,DEBHAB,CTA1,CTA2"), 0,
                                         TCadenaFiltro{Igual(QStringLiteral("FIC"), Codigo)}));
  if (!c) return r;
  for (c->First(); !c->Eof(); c->Next()) {
    TFilaPlantilla f;
    f.Etiqueta = Texto(c, "ETI").trimmed();
    TField* lado = c->FindField(QStringLiteral("DEBHAB"));
    f.Lado = lado ? static_cast<int>(lado->AsInteger()) : 0;
    f.Cuentas = Texto(c, "CTA1") + Texto(c, "CTA2");
    r << f;
  }
  return r;
}

TDefinicionPlantilla LeerDefinicionPlantilla(const QString& Codigo, bool Formulas) {
  return DefinicionPlantilla(LeerFilasPlantilla(Codigo), Formulas);
}

QString BuscarPlantillaEstado(const QString& Raiz, const QString& Codigo) {
  const QString codigo = Codigo.trimmed();
  if (!NombreSimpleInforme(codigo)) return QString();
  for (const char* extension : {".DOC", ".DOCX", ".ODT"}) {
    const QString f = BuscarSinMayusculas(Raiz, QStringLiteral("DUVURO/PLANTI/") + codigo + QLatin1String(extension));
    if (!f.isEmpty() && QFileInfo(f).isFile()) return f;
  }
  return QString();
}

QString NombreCopiaPlantilla(const QString& Carpeta, const QString& Plantilla) {
  const QString extension = QFileInfo(Plantilla).suffix();
  for (;;) {
    const QString nombre = QStringLiteral("P") + QUuid::createUuid().toString(QUuid::Id128).left(16).toUpper() +
                           (extension.isEmpty() ? QString() : QStringLiteral(".") + extension);
    if (!QFileInfo::exists(QDir(Carpeta).filePath(nombre))) return nombre;
  }
}

QList<QPair<QString, QString>> MarcasPlantilla(const TDatosPlantilla& d, const QMap<int, QString>& Etiquetas,
                                               const QMap<int, double>& Actual, const QMap<int, double>& Anterior) {
  QList<QPair<QString, QString>> r;
  const QString poblacion = d.CodigoPostal == 0
                                ? d.Poblacion
                                : QStringLiteral("%1. ").arg(d.CodigoPostal, 5, 10, QLatin1Char('0')) + d.Poblacion;
  r.append({QStringLiteral("NOMEMP"), d.Nombre});
  r.append({QStringLiteral("DIREMP"), d.Direccion});
  r.append({QStringLiteral("POBEMP"), poblacion});
  r.append({QStringLiteral("PROEMP"), d.Provincia});
  r.append({QStringLiteral("NIFEMP"), d.Cif});
  r.append({QStringLiteral("FEC"), FechaATexto(d.FechaFinal)});
  r.append({QStringLiteral("FECLIS"), d.FechaListado == 0 ? QString() : FechaATexto(d.FechaListado)});
  r.append({QStringLiteral("ACT"), QString::number(d.AnoActual)});
  r.append({QStringLiteral("ANT"), QString::number(d.AnoAnterior)});
  for (auto it = Etiquetas.cbegin(); it != Etiquetas.cend(); ++it) {
    if (it.value().isEmpty()) continue;
    r.append({it.value(), Importe(Actual.value(it.key()))});
    r.append({it.value() + QStringLiteral("_A"), Importe(Anterior.value(it.key()))});
  }
  return r;
}
