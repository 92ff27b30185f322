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
#include "statements/data/CalculoEstado.h"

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
  auto linea = [&](const TFilaPlantilla& f) {
    if ((f.Lado != 1 && f.Lado != 2) || lineas[f.Lado] >= LineasLadoPlantilla) return 0;
    const int numero = (f.Lado - 1) * 100 + ++lineas[f.Lado];
    d.Etiquetas.insert(numero, f.Etiqueta.left(LongitudEtiquetaPlantilla));
    return numero;
  };
  auto formula = [Formulas](const TFilaPlantilla& f) { return Formulas && f.Cuentas.startsWith(QLatin1Char('(')); };
  for (const TFilaPlantilla& f : Filas)
    if (!formula(f))
      if (const int numero = linea(f)) filas << TFilaDefinicion{numero, f.Cuentas, QString()};
  for (const TFilaPlantilla& f : Filas)
    if (formula(f))
      if (const int numero = linea(f)) d.Formulas.append({numero, f.Cuentas});
  d.Definicion = TDefinicionLibro(filas, MarcasFamilia(TFamiliaLibro::Plan1990));
  return d;
}

void CalcularFormulasPlantilla(const TDefinicionPlantilla& Definicion, bool ExisteAnterior,
                               const TRedondeoEstado& Redondeo, QMap<int, double>& Actual,
                               QMap<int, double>& Anterior) {
  for (const auto& [numero, formula] : Definicion.Formulas) {
    QString texto = formula.mid(1);
    const bool recorte = texto.endsWith(QLatin1String(">0"));
    texto.chop(recorte ? 3 : 1);
    QList<QPair<QString, int>> terminos;
    int signo = 1;
    for (;;) {
      qsizetype corte = texto.indexOf(QLatin1Char('+'));
      if (corte < 0) corte = texto.indexOf(QLatin1Char('-'));
      if (corte < 0) break;
      terminos.append({texto.left(corte), signo});
      signo = texto.at(corte) == QLatin1Char('+') ? 1 : -1;
      texto = texto.mid(corte + 1);
    }
    terminos.append({texto, signo});
    double actual = 0, anterior = 0;
    for (const auto& [termino, s] : terminos)
      for (int lado = 1; lado <= 2; ++lado)
        for (auto it = Definicion.Etiquetas.cbegin(); it != Definicion.Etiquetas.cend(); ++it) {
          if (LadoLineaLibro(it.key()).Lado != lado || it.value() != termino) continue;
          actual = Redondeo(actual + s * Actual.value(it.key()));
          if (ExisteAnterior) anterior = Redondeo(anterior + s * Anterior.value(it.key()));
          break;
        }
    if (recorte && actual < 0) actual = 0;
    if (recorte && anterior < 0) anterior = 0;
    Actual.insert(numero, actual);
    if (ExisteAnterior) Anterior.insert(numero, anterior);
  }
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
