#include "tax/data/batch/ControlDeclaraciones.h"

#include <QVariantList>

#include "accounting/EmpresaAdjunta.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"

namespace {

double Real(const TFilaDatos& f, const QString& c) { return f.value(c).toDouble(); }
int Entero(const TFilaDatos& f, const char* c) { return f.value(QLatin1String(c)).toInt(); }

// The rows of the model's files for the selection's year in the attached
// company (of partner Socio for the 130): each file in period order (and
// declaration kind, the ordinary one first, where the file keeps several),
// today's files first; for each period the first row is the one the
// listing takes.
QList<TFilaControl> FilasEjercicio(TEmpresaAdjunta& Empresa, const TSeleccionControl& s, int Socio) {
  QList<TFilaControl> filas;
  for (const int n : FicherosControl(s.Modelo)) {
    AbrirFicheroEmpresa(Empresa, n);
    TCadenaFiltro filtro;
    if (n == 29)
      // The older VAT settlements are keyed by the period's code itself.
      filtro << Igual(QStringLiteral("EJE"), s.Ejercicio);
    else
      filtro << Igual(QStringLiteral("ANO"), s.Ejercicio.toInt());
    if (s.Modelo == kControl130) filtro << Igual(QStringLiteral("SOC"), Socio);
    const bool porTipo = n == 199 || n == 162 || n == 198 || n == 440;
    const QString orden = porTipo ? QStringLiteral("PER,TIPDEC") : QStringLiteral("PER");
    for (const TFilaDatos& f : LeerFilasFichero(Empresa.Fichero(n), orden, 0, filtro)) filas.append({n, f});
  }
  return filas;
}

const TFilaControl* FilaPeriodo(const QList<TFilaControl>& Filas, int Periodo) {
  for (const TFilaControl& f : Filas)
    if (Entero(f.Fila, "PER") == Periodo) return &f;
  return nullptr;
}

void Anadir(TClientDataSet& Tabla, const QVariantList& Valores) {
  Tabla.Insert();
  for (int c = 0; c < Valores.size(); ++c) Tabla.FijarValorCampo(c, Valores.at(c));
  Tabla.Post();
}

}  // namespace

bool DatosListadoCompletos(const TSeleccionControl& s) {
  if (s.Ejercicio.trimmed().isEmpty() || s.Modelo == 0) return false;
  return s.TipoListado != kSituacionModelos || s.Trimestre != 0;
}

int FicheroControl(int Modelo) {
  switch (Modelo) {
    case kControl110: return 199;
    case kControl115: return 62;
    case kControl130: return 98;
    case kControl300: return 29;
    default: return 0;
  }
}

QList<int> FicherosControl(int Modelo) {
  switch (Modelo) {
    case kControl110: return {199};
    case kControl115: return {162, 62};
    case kControl130: return {198, 98};
    case kControl300: return {440, 409, 29};
    default: return {};
  }
}

TImportesControl ImportesControl(int Modelo, const TFilaDatos& f, int Fichero) {
  TImportesControl i;
  if (Fichero == 0) Fichero = FicheroControl(Modelo);
  switch (Modelo) {
    case kControl110: {
      double percepciones = 0;
      for (int n = 2; n <= 26; n += 3) percepciones += Real(f, QStringLiteral("CAS%1").arg(n));
      i.Primero = RedondearImporte(percepciones);
      i.Segundo = i.Periodo = Real(f, QStringLiteral("CAS28"));
      i.FechaListado = Entero(f, "FECLIS");
      i.FechaFichero = Entero(f, "FECFIC");
      break;
    }
    case kControl115:
      i.Primero = Real(f, QStringLiteral("CAS2"));
      i.Segundo = i.Periodo = Real(f, QStringLiteral("CAS3"));
      i.FechaListado = Entero(f, "FECLIS");
      i.FechaFichero = Entero(f, "FECFIC");
      break;
    case kControl130:
      i.Primero = RedondearImporte(Real(f, QStringLiteral("CAS1")) + Real(f, QStringLiteral("CAS8")));
      // The result: box 14 of the older form, box 19 of today's.
      i.Segundo = i.Periodo = Real(f, Fichero == 198 ? QStringLiteral("CAS18") : QStringLiteral("CAS14"));
      break;
    case kControl300:
      // The result: RES of the older settlement, box 48 of the 303 up to
      // 2013, box 71 from 2014.
      i.Primero = i.Periodo = Real(f, Fichero == 440   ? QStringLiteral("CAS71")
                                      : Fichero == 409 ? QStringLiteral("CAS48")
                                                       : QStringLiteral("RES"));
      i.Segundo = Real(f, QStringLiteral("IMPCOM"));
      break;
    default:
      break;
  }
  return i;
}

QString NombreLineaEmpresa(const QString& Codigo, const QString& Nombre) {
  return (Codigo + QStringLiteral(". ") + Nombre).left(50);
}

QString NombreLineaSocio(int Numero, const QString& Nombre) {
  return (QString(10, QLatin1Char(' ')) + QString::number(Numero) + QStringLiteral(". ") + Nombre).left(50);
}

void LlenarLineaControl(TLineaControl& l, const TSeleccionControl& s, const QList<TFilaControl>& Filas) {
  if (s.TipoListado == kSituacionModelos) {
    const TFilaControl* f = FilaPeriodo(Filas, s.Trimestre);
    if (!f) return;
    const TImportesControl i = ImportesControl(s.Modelo, f->Fila, f->Fichero);
    l.Base[0] = i.Periodo;
    l.Grabado = QStringLiteral("*");
    l.FechaListado = i.FechaListado;
    l.FechaFichero = i.FechaFichero;
    return;
  }
  for (int q = 1; q <= 4; ++q) {
    const TFilaControl* f = FilaPeriodo(Filas, q);
    if (!f) continue;
    const TImportesControl i = ImportesControl(s.Modelo, f->Fila, f->Fichero);
    l.Base[q - 1] = i.Primero;
    l.Cuota[q - 1] = i.Segundo;
  }
}

QList<TLineaControl> LeerDatosControl(TAplicacion& Aplicacion, const TSeleccionControl& s,
                                      QList<TOmision>& Omisiones,
                                      const std::function<void(const TEmpresaRegistro&)>& Progreso) {
  QList<TLineaControl> lineas;
  const QList<int> ficheros = FicherosControl(s.Modelo);
  if (ficheros.isEmpty() || s.Modelo == kControl130) return lineas;
  RecorrerEmpresas(
      Aplicacion, ficheros,
      [&](const TEmpresaRegistro& e, TEmpresaAdjunta& Empresa) {
        TLineaControl l;
        l.Empresa = e.Codigo;
        l.Nombre = NombreLineaEmpresa(e.Codigo, e.Nombre);
        LlenarLineaControl(l, s, FilasEjercicio(Empresa, s, 0));
        lineas << l;
      },
      Omisiones, Progreso);
  return lineas;
}

QList<TLineaControl> LeerDatosControl130(TAplicacion& Aplicacion, const TSeleccionControl& s,
                                         QList<TOmision>& Omisiones,
                                         const std::function<void(const TEmpresaRegistro&)>& Progreso) {
  QList<TLineaControl> lineas;
  if (s.Modelo != kControl130) return lineas;
  RecorrerEmpresas(
      Aplicacion, {198, 98, 33, 12},
      [&](const TEmpresaRegistro& e, TEmpresaAdjunta& Empresa) {
        // The company's lines join the listing only once all of them are read.
        QList<TLineaControl> propias;
        TLineaControl empresa;
        empresa.Empresa = e.Codigo;
        empresa.Nombre = NombreLineaEmpresa(e.Codigo, e.Nombre);
        // A natural person files its own Modelo 130.
        if (LeerParametrosEmpresaCliente(Empresa).TipoEmpresa == 4) {
          LlenarLineaControl(empresa, s, FilasEjercicio(Empresa, s, 0));
          lineas << empresa;
          return;
        }
        const QList<TSocioCliente> socios = LeerSociosEmpresa(Empresa);
        if (socios.isEmpty()) return;
        propias << empresa;
        for (const TSocioCliente& socio : socios) {
          TLineaControl l;
          l.Empresa = e.Codigo;
          l.Socio = socio.Numero;
          l.Nombre = NombreLineaSocio(socio.Numero, socio.Nombre);
          LlenarLineaControl(l, s, FilasEjercicio(Empresa, s, socio.Numero));
          propias << l;
        }
        lineas << propias;
      },
      Omisiones, Progreso);
  return lineas;
}

QString DefinicionListadoModelos() {
  return QStringLiteral(
      "S6_EMP*,I_SOC*,S50_NOM,R_BAS1,R_BAS2,R_BAS3,R_BAS4,R_CUO1,R_CUO2,R_CUO3,R_CUO4,S1_GRA,I_FECLIS,I_FECFIC");
}

TClientDataSet* TablaListadoModelos(const QList<TLineaControl>& Lineas) {
  TClientDataSet* t = CrearTablaMemoria(QStringLiteral("ListadoModelos"), DefinicionListadoModelos());
  t->CreateDataSet();
  for (const TLineaControl& l : Lineas)
    Anadir(*t, {l.Empresa, l.Socio, l.Nombre, l.Base[0], l.Base[1], l.Base[2], l.Base[3], l.Cuota[0], l.Cuota[1],
                l.Cuota[2], l.Cuota[3], l.Grabado, l.FechaListado, l.FechaFichero});
  t->First();
  return t;
}

QStringList CabeceraImportesControl() {
  QStringList c{QStringLiteral("{1}1{4}EMP{5}Empresa{7}1{9}1"), QStringLiteral("{1}1{4}NOM{7}60{9}1")};
  int izquierda = 330;
  for (int q = 1; q <= 4; ++q) {
    c << QStringLiteral("{1}1{4}BAS%1{5}Base{7}%2{9}14").arg(q).arg(izquierda)
      << QStringLiteral("{1}1{4}CUO%1{5}Cuota{7}%2{9}14").arg(q).arg(izquierda + 85);
    izquierda += 175;
  }
  return c;
}

QStringList CabeceraSituacionControl() {
  return {QStringLiteral("{1}1{4}EMP{5}Empresa{7}1{9}1"), QStringLiteral("{1}1{4}NOM{7}60{9}1"),
          QStringLiteral("{1}1{4}BAS1{5}Importe{7}400{9}14"), QStringLiteral("{1}1{4}GRA{5}Grabado{7}520{9}1"),
          QStringLiteral("{1}1{4}FECLIS{5}Listado{7}600{9}4"), QStringLiteral("{1}1{4}FECFIC{5}Fichero{7}700{9}4")};
}

QStringList TitulosImportesControl(int Modelo) {
  QString primero, segundo;
  switch (Modelo) {
    case kControl110:
    case kControl115:
      primero = QStringLiteral("Base");
      segundo = QStringLiteral("Retención");
      break;
    case kControl130:
      primero = QStringLiteral("Ingresos");
      segundo = QStringLiteral("Cuota");
      break;
    case kControl300:
      primero = QStringLiteral("Resultado");
      segundo = QStringLiteral("A Compensar");
      break;
    default:
      return {};
  }
  QStringList t;
  for (int q = 0; q < 4; ++q) t << primero << segundo;
  return t;
}

QString TituloControl(int Modelo) {
  switch (Modelo) {
    case kControl110: return QStringLiteral("Control Modelos 110");
    case kControl115: return QStringLiteral("Control Modelos 115");
    case kControl130: return QStringLiteral("Control Modelos 130");
    case kControl300: return QStringLiteral("Control Modelos 300");
    default: return QString();
  }
}

QString TextoDobleCabeceraControl() {
  return QString(64, QLatin1Char(' ')) +
         QStringLiteral("---------- Trimestre 1 ----------      ---------- Trimestre 2 ----------       "
                        "---------- Trimestre 3 ----------      ---------- Trimestre 4 ----------");
}
