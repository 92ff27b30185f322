#include "tax/data/informative/CartasModelo347.h"

#include <QFile>
#include <QTextDocument>

#include "accounting/ClientesProveedores.h"
#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "app/SalidasInformes.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "data/Condiciones.h"
#include "data/Importes.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/rtf/Rtf.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "tax/data/FilasCalculo.h"
#include "tax/data/informative/Carta347.h"
#include "tax/data/ModelosPDF.h"
#include "tax/data/vat/ParametrosLiquidaciones.h"
#include "tax/data/SalidaBorradores.h"

namespace {

constexpr int kDeclarados = 426;
constexpr int kSubcuentas = 415;

QString Texto(const TFilaDatos& f, const char* Columna) { return f.value(QLatin1String(Columna)).toString().trimmed(); }

// The party's subaccount and common-register data filled into the letter.
void DireccionDeclarado(const QString& Clave, TCartaDeclarado347& c) {
  if (c.NIFCliPro.isEmpty()) return;
  const QList<TFilaDatos> subcuentas =
      LeerFilasFicheroCampos(kSubcuentas, QStringLiteral("COD"), QStringLiteral("COD,TIP,NIF,DIR,POS,POB,PRO"), 0,
                             FiltroSubcuentaCarta347(Clave, c.NIFCliPro));
  const bool hay = !subcuentas.isEmpty();
  const TFilaDatos s = hay ? subcuentas.first() : TFilaDatos();
  TDatosRegistroNIF comun;
  const bool enComun = LeerDatosNIF(c.NIFCliPro, comun);
  if (hay) c.Subcuenta = Texto(s, "COD");
  if (hay && !Texto(s, "DIR").isEmpty()) c.Direccion = Texto(s, "DIR");
  else if (enComun) c.Direccion = comun.Direccion;
  if (hay && !Texto(s, "POB").isEmpty())
    c.PoblacionCli = PoblacionConPostal(s.value(QStringLiteral("POS")).toInt(), Texto(s, "POB"), QStringLiteral(" "));
  else if (enComun)
    c.PoblacionCli = PoblacionConPostal(comun.Postal, comun.Poblacion, QStringLiteral(" "));
  if (hay && !Texto(s, "PRO").isEmpty()) c.ProvinciaCli = Texto(s, "PRO");
  else if (enComun) c.ProvinciaCli = comun.Provincia;
}

// The page of the printer interface that holds the merged document inside
// its margins (twips to millimetres).
TPaginaMaquetada PaginaCarta(const QTextDocument& Documento, const TPaginaRtf& p) {
  constexpr double kTwipsMm = 1440.0 / 25.4;
  TPaginaMaquetada pagina;
  pagina.Nombre = QStringLiteral("Pagina1");
  pagina.Ancho = p.Ancho / kTwipsMm;
  pagina.Alto = p.Alto / kTwipsMm;
  TTrazo t;
  t.Clase = TTrazo::Texto;
  t.Nombre = QStringLiteral("Carta");
  t.Caja = QRectF(p.MargenIzquierdo / kTwipsMm, p.MargenSuperior / kTwipsMm,
                  (p.Ancho - p.MargenIzquierdo - p.MargenDerecho) / kTwipsMm,
                  (p.Alto - p.MargenSuperior - p.MargenInferior) / kTwipsMm);
  t.Cadena = Documento.toHtml();
  t.Fuente = QStringLiteral("Liberation Sans");
  t.Html = t.Ajustar = true;
  t.Alineacion = Qt::AlignLeft | Qt::AlignTop;
  pagina.Trazos << t;
  return pagina;
}

}  // namespace

TCadenaFiltro FiltroCartasDeclarados347(int Ejercicio, int TipoDeclaracion, int LineaDeclarado) {
  TCadenaFiltro filtro{Igual(QStringLiteral("ANO"), Ejercicio), Igual(QStringLiteral("TIPDEC"), TipoDeclaracion)};
  if (LineaDeclarado != 0) filtro << Igual(QStringLiteral("LIN"), LineaDeclarado);
  return filtro;
}

TCadenaFiltro FiltroSubcuentaCarta347(const QString& Clave, const QString& NIF) {
  // A line of key "A" (purchases) is a supplier's, any other a customer's.
  const int tipo = Clave == QLatin1String("A") ? 2 : 1;
  return TCadenaFiltro{Igual(QStringLiteral("TIP"), tipo), Igual(QStringLiteral("NIF"), NIF)};
}

QList<TCartaDeclarado347> CartasDeclarados347(int Ejercicio, int TipoDeclaracion, int LineaDeclarado) {
  using C = TCartaDeclarado347;
  // The party's name and tax id, its amount and the quarters' amounts.
  static const columnas_consulta::TColumnasFila<C> columnas{
      .Textos = {{"NOM", &C::NombreCliPro}, {"NIF", &C::NIFCliPro}},
      .Reales = {{"IMP", &C::ImporteCliPro}, {"IMP1", &C::ImporteT1}, {"IMP2", &C::ImporteT2}, {"IMP3", &C::ImporteT3},
                 {"IMP4", &C::ImporteT4}}};
  QList<TCartaDeclarado347> cartas;
  for (const TFilaDatos& l :
       LeerFilasFicheroCampos(kDeclarados, QStringLiteral("ANO,TIPDEC,LIN"), QLatin1String(kColumnasCartas347), 0,
                              FiltroCartasDeclarados347(Ejercicio, TipoDeclaracion, LineaDeclarado))) {
    TCartaDeclarado347 c;
    columnas_consulta::LeerColumnasFila(c, columnas_consulta::TColumnasDeMapa{l}, columnas);
    DireccionDeclarado(Texto(l, "TIP"), c);
    cartas << c;
  }
  return cartas;
}

QString CamposCarta347(const TCartaDeclarado347& c, int Ejercicio, const QString& FechaDia, const QString& Campo,
                       bool* Conocido) {
  const std::pair<const char*, QString> campos[] = {
      {"NOM347", c.NombreCliPro},
      {"DIR347", c.Direccion},
      {"POB347", c.PoblacionCli},
      {"PRO347", c.ProvinciaCli},
      {"SUB347", c.Subcuenta},
      {"NIF347", c.NIFCliPro},
      {"EJER347", QString::number(Ejercicio)},
      {"IMP347", ImporteATexto(true, c.ImporteCliPro)},
      {"IMP347_1T", ImporteATexto(true, c.ImporteT1)},
      {"IMP347_2T", ImporteATexto(true, c.ImporteT2)},
      {"IMP347_3T", ImporteATexto(true, c.ImporteT3)},
      {"IMP347_4T", ImporteATexto(true, c.ImporteT4)},
      {"FEC347", FechaDia}};
  for (const auto& [nombre, valor] : campos)
    if (Campo == QLatin1String(nombre)) {
      if (Conocido) *Conocido = true;
      return valor;
    }
  return CamposEmpresaCarta347(Campo, Conocido);
}

void ImprimirCartaEstandar(const TCartaDeclarado347& c, int Ejercicio, const QString& FechaDia,
                           int OperacionInforme) {
  const TParametrosActual& p = ParametrosActual();
  const QString informe = QStringLiteral("Carta347");
  OperacionBorrador(0, QStringLiteral("MODELOCERTIF,") + informe, QString());
  OperacionBorrador(7, QStringLiteral("Eti"), QString());
  const std::pair<const char*, QString> etiquetas[] = {
      {"EtiEmpresaNombre", p.Nombre},
      {"EtiEmpresaDireccion", p.Direccion},
      {"EtiEmpresaPoblacion", p.Poblacion},
      {"EtiEmpresaProvincia", p.Provincia},
      {"EtiCuenta", c.Subcuenta},
      {"EtiEmpresa", c.NombreCliPro},
      {"EtiDireccion", c.Direccion},
      {"EtiPoblacion", c.PoblacionCli},
      {"EtiProvincia", c.ProvinciaCli},
      {"EtiFecha", p.Poblacion + QStringLiteral(", ") + FechaDia},
      {"EtiEjercicio", FraseEjercicioCarta347(Ejercicio)},
      {"EtiNIF", c.NIFCliPro},
      {"EtiImporte", ImporteCarta347(c.ImporteCliPro)},
      {"EtiImporte1", ImporteCarta347(c.ImporteT1)},
      {"EtiImporte2", ImporteCarta347(c.ImporteT2)},
      {"EtiImporte3", ImporteCarta347(c.ImporteT3)},
      {"EtiImporte4", ImporteCarta347(c.ImporteT4)},
      {"EtiFirma", p.PersonaContacto}};
  for (const auto& [etiqueta, texto] : etiquetas) TextoBorrador(QLatin1String(etiqueta), texto);
  OperacionBorrador(OperacionInforme, informe, QString());
}

QString DocumentoCarta347(int ModeloCarta) {
  const TAplicacion* a = ObtenerAplicacion();
  if (!a) return QString();
  switch (ModeloCarta) {
    case 2:
      // The company's own document, beside its data.
      if (a->RutaDatos.isEmpty() || !CodigoEmpresaValido(a->BDatos)) return QString();
      return RutaPlataforma(a->RutaDatos + QLatin1Char('\\') + a->BDatos + QStringLiteral("AA.RTF"));
    case 3:
      return RutaPlataforma(a->DiscoDatos + a->RutaRaiz + QLatin1Char('\\') + a->Aplicacion +
                            QStringLiteral("\\DATOS\\___AA.RTF"));
    default:
      // The program's own document, named with its short name.
      return FicheroCartaEstandar347(*a);
  }
}

void CombinarCamposCarta(QTextDocument& Documento, const TValorCampo& Valor) { CombinarCamposRtf(Documento, Valor); }

bool ImprimirCartaPersonalizada(const TCartaDeclarado347& c, int Ejercicio, const QString& FechaDia,
                                int ModeloCarta) {
  const QString fichero = DocumentoCarta347(ModeloCarta);
  QFile f(fichero);
  QTextDocument documento;
  TPaginaRtf pagina;
  if (fichero.isEmpty() || !f.open(QIODevice::ReadOnly) || !LeerRtf(f.readAll(), documento, &pagina)) {
    MensajeAviso(QStringLiteral("No se encuentra el documento de la carta del modelo 347"), fichero);
    return false;
  }
  CombinarCamposCarta(documento, [&](const QString& Campo, bool& Conocido) {
    return CamposCarta347(c, Ejercicio, FechaDia, Campo, &Conocido);
  });
  TOpcionesImpresion opciones;
  if (const TAplicacion* a = ObtenerAplicacion()) opciones.Impresora = a->IGrafica;
  ImprimirPaginas({PaginaCarta(documento, pagina)}, opciones);
  return true;
}

int EmitirCartas347(int Ejercicio, int TipoDeclaracion, int LineaDeclarado) {
  const QString fechaDia = FechaEnLetra(FechaHoy());
  const int modelo = ParametrosActual().Carta347;
  int emitidas = 0;
  for (const TCartaDeclarado347& c : CartasDeclarados347(Ejercicio, TipoDeclaracion, LineaDeclarado)) {
    if (modelo == 1) {
      ImprimirCartaEstandar(c, Ejercicio, fechaDia, LineaDeclarado != 0 ? 4 : 3);
    } else if (!ImprimirCartaPersonalizada(c, Ejercicio, fechaDia, modelo)) {
      // Said once; the other letters would miss the same document.
      break;
    }
    ++emitidas;
  }
  return emitidas;
}
