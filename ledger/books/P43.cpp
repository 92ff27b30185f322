/*
 * Lists the analytic journal of file 25 through one of four reports, chosen by the grouping.
 * Seleccion copies the fields into a plain structure, and Barra1Funcion derives the filter, title,
 * heading lines and order from that single copy. A change of period goes through
 * CambiarPeriodoAnalitico, which picks the subaccount file; the choice stays in FicheroSubcuentas
 * until Barra1Funcion writes it into the report's columns. During the listing, one callback
 * composes each line's document text in Documento and another puts it in place of the series
 * value.
 */
#include "ledger/books/P43.h"

#include <QGroupBox>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/RegistrosContables.h"
#include "accounting/ResultadoAnalitico.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/LibrosLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/CamposLedger.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// Limite is SQL written in this source as a literal, and it narrows what the look-up grid offers.
// The journal's own filter is built separately, from the value left in the field.
TEntradaConsulta* Subcuenta(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, int Top, const QString& Titulo,
                            TTextoSQL Limite) {
  return CampoSubcuentaLibro(Pantalla, Padre,
                             {.Name = QLatin1String(Nombre),
                              .Left = 8,
                              .Top = Top,
                              .SQLGrid = TCadenaFiltro(TCondicion(Limite)),
                              .Titulo = Titulo,
                              .TituloEsp = 150,
                              .WidthEntrada = 100,
                              .WidthSalida = 200});
}

// Holds what the four reports have in common, so that they differ only in orientation and columns.
// The order of Cabecera matters beyond its looks: Barra1Funcion addresses the subaccount columns
// by their position in it.
TInforme* Listado(TFormulario* Pantalla, const char* Nombre, bool Horizontal, const QStringList& Cabecera) {
  auto* i = new TInforme(Pantalla);
  i->setObjectName(QLatin1String(Nombre));
  i->Fichero = 25;
  i->Nombre = QStringLiteral("Diario de Explotación");
  i->Horizontal = Horizontal;
  i->TipoLetra = QStringLiteral("Arial");
  i->TamanoLetra = 7;
  i->Cabecera = Cabecera;
  return i;
}

}  // namespace

TF43::TF43(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F43"));
  setWindowTitle(QStringLiteral("Diario de Explotación"));
  setTag(43);
  resize(700, 400);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CampoCodigoLibro(this, this, "Periodo", 20, 8, 50, QStringLiteral("Ejercicio"), 5, 150);
  FechaInicial = CampoFechaLibro(this, this, "FechaInicial", QStringLiteral("  Fecha inicial"), 8, 78, 150);
  FechaFinal = CampoFechaLibro(this, this, "FechaFinal", QStringLiteral("   Fecha final"), 330, 78, 100);
  Ordenacion = OpcionesLedger(this, this, "Ordenacion", QStringLiteral("Ordenación"),
                              {QStringLiteral("Por Fecha"), QStringLiteral("Por Documento")}, 8, 106, 150);
  Agrupacion = OpcionesLedger(this, this, "Agrupacion", QStringLiteral("Agrupación"),
                              {QStringLiteral("Sin Agrupación"), QStringLiteral("Por Grupo"),
                               QStringLiteral("Por Grupo-Subgrupo"), QStringLiteral("Por Tabla de Reparto")},
                              330, 106, 100);
  Doble = OpcionesLedger(this, this, "Doble", QStringLiteral(" "),
                         {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}, 8, 134, 150);
  Serie = new TEntradaConsulta(this, this,
                               {.Name = QStringLiteral("Serie"),
                                .Left = 330,
                                .Top = 134,
                                .Barra = 1,
                                .FicheroSalida = 4,
                                .CampoEntrada1 = QStringLiteral("COD"),
                                .CampoSalida1 = QStringLiteral("NOM"),
                                .CamposGrid = QStringLiteral("COD(70),NOM(300)"),
                                .Mayusculas = true,
                                .LongitudEdit = 5,
                                .Titulo = QStringLiteral("Serie"),
                                .TituloEsp = 100,
                                .WidthSalida = 150});
  GrupoAcotacion = GrupoLedger(this, "GrupoAcotacion", QStringLiteral("Acotación de datos"), 6, 164, 628, 168);
  GastosIngresos = Subcuenta(this, GrupoAcotacion, "GastosIngresos", 20, QStringLiteral("Subcuenta Gastos/Ingresos"),
                             "(GRU=6 OR GRU=7)"_sql);
  ClienteProveedor = Subcuenta(this, GrupoAcotacion, "ClienteProveedor", 48,
                               QStringLiteral("Subcuenta Cliente/Proveedor"), "(TIP=1 OR TIP=2)"_sql);
  Grupo = CampoCodigoLibro(this, GrupoAcotacion, "Grupo", 443, 8, 76, QStringLiteral("Grupo Explotación"), 3, 150);
  // Grupo has to exist before this field, which takes it as its other key: subgroups in file 447
  // are identified by GRU and SUB together, so a subgroup number alone does not name one.
  Subgrupo = CampoSubgrupoLibro(this, GrupoAcotacion,
                                {.Name = QStringLiteral("Subgrupo"),
                                 .Left = 8,
                                 .Top = 104,
                                 .Barra = 1,
                                 .EntradaSegundaCampo = Grupo,
                                 .CamposGrid = QStringLiteral("SUB,NOM"),
                                 .Titulo = QStringLiteral("Subgrupo"),
                                 .TituloEsp = 150});
  Tabla = CampoCodigoLibro(this, GrupoAcotacion, "Tabla", 26, 8, 132, QStringLiteral("Tabla de Reparto"), 5, 150);

  // Common ending of the Debe and Haber columns in Informe1 and Informe3. Informe2 and Informe4
  // write their own, without the {23} mark.
  const QString totales = QStringLiteral("{16}*{23}*{25}*");
  Informe1 = Listado(
      this, "Informe1", true,
      {QStringLiteral("{1}1{4}SER{5}Doc.{7}1{8}10{9}1"), QStringLiteral("{1}1{4}FEC{5}Fecha{7}80{9}4"),
       QStringLiteral("{1}1{4}CTA{5}Subcuenta{7}170{9}1{13}5{14}NOM"),
       QStringLiteral("{1}1{4}GRU{5}Grupo{7}560{9}1{13}443{14}NOM"),
       QStringLiteral("{1}1{4}SUB{5}Subgrupo{7}770{8}99{9}2{13}447{14}NOM{15}GRU"),
       QStringLiteral("{1}1{4}TABREP{5}Tabla{7}990{9}1"), QStringLiteral("{1}1{4}DES{5}Concepto{7}1070{9}1"),
       QStringLiteral("{1}1{4}CLIPRO{5}Cte./Proveedor{7}1250{9}1"),
       QStringLiteral("{1}1{4}IMPDEB{5}Debe{7}1350{9}14") + totales,
       QStringLiteral("{1}1{4}IMPHAB{5}Haber{7}1450{9}14") + totales, QStringLiteral("{1}1{4}COD{5}Documento{7}2000{9}2")});
  Informe2 = Listado(
      this, "Informe2", false,
      {QStringLiteral("{1}1{3}1{4}GRU{5}Grupo{7}1{9}1{13}443{14}NOM"), QStringLiteral("{1}1{4}SER{5}Documento{7}1{8}10{9}1"),
       QStringLiteral("{1}1{4}FEC{5}Fecha{7}80{9}4"), QStringLiteral("{1}1{4}SUB{5}Subgrupo{7}160{9}2{13}447{14}NOM{15}GRU"),
       QStringLiteral("{1}1{4}CTA{5}Subcuenta{7}350{9}1{13}5{14}NOM"), QStringLiteral("{1}1{4}CLIPRO{5}Contrapartida{7}610{9}1"),
       QStringLiteral("{1}1{4}DES{5}Concepto{7}710{9}1"), QStringLiteral("{1}1{4}IMPDEB{5}Debe{7}840{9}14{16}*{25}*"),
       QStringLiteral("{1}1{4}IMPHAB{5}Haber{7}950{9}14{16}*{25}*"), QStringLiteral("{1}1{4}COD{5}Documento{7}2000{9}2")});
  Informe3 = Listado(
      this, "Informe3", false,
      {QStringLiteral("{1}1{3}1{4}GRU{5}Grupo de Explotación{7}1{9}1{13}443{14}NOM"),
       QStringLiteral("{1}1{4}SUB{5}Subgrupo de Explotación{7}10{9}2{13}447{14}NOM{15}GRU{21}1"),
       QStringLiteral("{1}1{4}SER{5}Documento{7}20{8}10{9}1"), QStringLiteral("{1}1{4}FEC{5}Fecha{7}100{9}4"),
       QStringLiteral("{1}1{4}CTA{5}Subcuenta{7}180{9}1{13}5{14}NOM"), QStringLiteral("{1}1{4}CLIPRO{5}Contrapartida{7}520{9}1"),
       QStringLiteral("{1}1{4}DES{5}Concepto{7}640{9}1"), QStringLiteral("{1}1{4}IMPDEB{5}Debe{7}840{9}14") + totales,
       QStringLiteral("{1}1{4}IMPHAB{5}Haber{7}950{9}14") + totales, QStringLiteral("{1}1{4}COD{5}Documento{7}2000{9}2")});
  Informe4 = Listado(
      this, "Informe4", false,
      {QStringLiteral("{1}1{3}1{4}TABREP{5}Tabla de Reparto{7}1{9}1{13}26{14}NOM"),
       QStringLiteral("{1}1{4}SER{5}Documento{7}1{8}10{9}1"), QStringLiteral("{1}1{4}FEC{5}Fecha{7}80{9}4"),
       QStringLiteral("{1}1{4}CTA{5}Subcuenta{7}160{9}1{13}5{14}NOM"),
       QStringLiteral("{1}1{4}CLIPRO{5}Cliente/Proveedor{7}450{9}1{13}5{14}NOM{33}*"),
       QStringLiteral("{1}1{4}DES{5}Concepto{7}720{9}1"), QStringLiteral("{1}1{4}IMPDEB{5}Importe{7}840{9}14{16}*{25}*"),
       QStringLiteral("{1}1{4}IMPHAB{5}Haber{7}950{9}14{16}*{25}*"), QStringLiteral("{1}1{4}COD{5}Documento{7}2000{9}2")});
  for (TInforme* i : {Informe1, Informe2, Informe3, Informe4}) {
    // The report pointer is captured by value, so each handler keeps its own report after the loop
    // ends and reads the line from the report it was set on. SiImprime is set to true for every
    // line, which leaves the choice of lines to the report's filter.
    i->OnChequeoLinea = [this, i](bool& SiImprime) {
      ComponerDocumentoAnalitico(i);
      SiImprime = true;
    };
    i->OnListaLinea = [this](QObject* Sender, QString& Value) { MostrarDocumentoAnalitico(Sender, Value); };
  }

  // The test lets the screen be built when there is no application object.
  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  AplicarBarraListadosLibro(Barra1, Periodo);
  for (TEntradaConsulta* c : {Periodo, Serie, GastosIngresos, ClienteProveedor, Grupo, Subgrupo, Tabla})
    c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  for (TEntradaConsulta* c : {GastosIngresos, ClienteProveedor})
    c->OnAntesdeLeer = [c](QObject*) {
      // Runs before the look-up reads, so that a shortened account is first completed to the
      // digits of the plan. An empty field is left alone, and the value is written back only when
      // the expansion changed it.
      const QString tecleado = c->Text().trimmed();
      if (tecleado.isEmpty()) return;
      try {
        const QString codigo = ExpandirCuenta(tecleado, ParametrosActual().DigitosPlan);
        if (codigo != tecleado) c->setValor(codigo);
      } catch (const ErrorPrograma&) {
        // Left for the look-up to refuse.
      }
    };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF43::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  FicheroSubcuentas = 415;
  // Hiding the field is not the only barrier: Seleccion also forces the value to 1 when AccesoaB
  // is off.
  Doble->setVisible(p.AccesoaB);
  Doble->setValor(1);
  Ordenacion->setValor(1);
  Agrupacion->setValor(1);
  // The period and its default dates are set before the last call, because CambiarPeriodoAnalitico
  // works from these fields. That call also passes the subaccount file to the bar, which the plain
  // assignment of 415 above does not do.
  Periodo->setValor(p.PeriodoDefecto);
  FechaInicial->setValor(p.InicioDefecto);
  FechaFinal->setValor(p.FinalDefecto);
  CambiarPeriodoAnalitico();
}

void TF43::PeriodoSalidaconCambio() { CambiarPeriodoAnalitico(); }

void TF43::CambiarPeriodoAnalitico() {
  // When this returns false, FicheroSubcuentas and the bar keep the file they had.
  if (!FechasPeriodoLibro(Periodo, FechaInicial, FechaFinal)) return;
  // A period starting in 2007 uses file 5 and one starting in 2008 uses file 415. The bar gets the
  // same number, so the look-ups and the listed names come from one file.
  FicheroSubcuentas = PeriodoActual().AnoInicial > 2007 ? 415 : 5;
  Barra1->CambiarCamposSubcuenta(FicheroSubcuentas);
}

TSeleccionDiarioAnalitico TF43::Seleccion() const {
  TSeleccionDiarioAnalitico s;
  s.FechaInicial = FechaInicial->Valor().toInt();
  s.FechaFinal = FechaFinal->Valor().toInt();
  // Anything other than 2 counts as 1, so an empty field, which converts to 0, orders by date.
  s.Ordenacion = Ordenacion->Valor().toInt() == 2 ? 2 : 1;
  // Kept within 1 to 4, for example 0 becomes 1 and 9 becomes 4, because Barra1Funcion uses this
  // number minus one as an index into its four reports.
  s.Agrupacion = qBound(1, Agrupacion->Valor().toInt(), 4);
  s.Doble = ParametrosActual().AccesoaB ? std::max(1, Doble->Valor().toInt()) : 1;
  s.Serie = Serie->Valor().toString().trimmed();
  s.GastosIngresos = GastosIngresos->Valor().toString().trimmed();
  s.ClienteProveedor = ClienteProveedor->Valor().toString().trimmed();
  s.Grupo = Grupo->Valor().toString().trimmed();
  // An empty field converts to 0, which Barra1Funcion takes as no subgroup chosen.
  s.Subgrupo = Subgrupo->Valor().toInt();
  s.Tabla = Tabla->Valor().toString().trimmed();
  return s;
}

// Works on the line being checked and leaves the result in Documento, where
// MostrarDocumentoAnalitico picks it up when the series column of that line is written.
void TF43::ComponerDocumentoAnalitico(TInforme* Listado) {
  Documento = DocumentoAnalitico(Listado->CampoInforme(QStringLiteral("SER")).toString(),
                                 Listado->CampoInforme(QStringLiteral("COD")).toLongLong());
}

void TF43::MostrarDocumentoAnalitico(QObject* Sender, QString& Value) {
  // The series column moves with the grouping: it is first in Informe1, second in Informe2 and
  // Informe4, and third in Informe3. Values of other columns pass through unchanged.
  if (Informe && EtiquetaEmisor(Sender) == ColumnaSerieDiarioAnalitico(Agrupacion->Valor().toInt())) Value = Documento;
}

void TF43::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  const TSeleccionDiarioAnalitico s = Seleccion();
  TInforme* const listados[4] = {Informe1, Informe2, Informe3, Informe4};
  Informe = listados[s.Agrupacion - 1];
  try {
    Informe->Inicializar();
    // The subaccount columns name the file of the period's chart.
    const QString fichero = QString::number(FicheroSubcuentas);
    // Columns count from 0, and mark 13 names the file that a column's name comes from. CTA stands
    // at 2 in Informe1, at 4 in Informe2 and Informe3, and at 3 in Informe4, whose column 4,
    // CLIPRO, also takes its name from the subaccounts. With file 415, the {13}5 of the design
    // becomes {13}415. Moving a column in Cabecera means changing these numbers too.
    switch (s.Agrupacion) {
      case 1: Informe->PonerMarca(2, 13, fichero); break;
      case 2:
      case 3: Informe->PonerMarca(4, 13, fichero); break;
      default:
        Informe->PonerMarca(3, 13, fichero);
        Informe->PonerMarca(4, 13, fichero);
        break;
    }
    // The reports are kept between runs, so without this a listing with no group would still carry
    // the heading of an earlier one.
    Informe->Linea1.clear();
    Informe->Linea2.clear();
    Informe->Linea3.clear();
    if (!s.Grupo.isEmpty()) {
      Informe->Linea1 =
          QStringLiteral("Grupo: ") + NombreFiltroLibro(443, {Igual(QStringLiteral("COD"), s.Grupo)}, "COD");
      // Tested inside the group's branch because the name is looked up by GRU and SUB together.
      if (s.Subgrupo != 0)
        Informe->Linea2 =
            QStringLiteral("Subgrupo: ") +
            NombreFiltroLibro(447, {Igual(QStringLiteral("GRU"), s.Grupo), Igual(QStringLiteral("SUB"), s.Subgrupo)},
                              "GRU,SUB");
    }
    if (!s.Tabla.isEmpty())
      Informe->Linea3 =
          QStringLiteral("Tabla: ") + NombreFiltroLibro(26, {Igual(QStringLiteral("COD"), s.Tabla)}, "COD");
    Informe->Filtrado = FiltroDiarioAnalitico(s);
    Informe->Titulo = TituloDiarioAnalitico(s.FechaInicial, s.FechaFinal);
    // Assigned on each run, and emptied for functions 1 to 4, so that an address set by an earlier
    // function 5 does not linger in the report.
    Informe->EMail = Funcion == 5 ? ParametrosActual().EMail : QString();
    Informe->Listar(Funcion, OrdenDiarioAnalitico(s.Agrupacion, s.Ordenacion));
  } catch (const ErrorPrograma& e) {
    // A program error in the preparation or the listing ends as a notice and the screen stays
    // usable; exceptions of other types are not caught here.
    MensajeAviso(e.Mensaje());
  }
}
