/*
 * Collects a selection of promissory-note payments and lists it in one of two reports.
 * Barra1Funcion branches on Tipo: ListarPagos prints the payments with Informe1, while
 * ListarVencimientos first generates the due-date detail and then prints it with Informe2. Both
 * take their limits from Seleccion and describe their columns as coded strings, chosen by
 * Agrupacion together with a matching sort order. During the listing Informe1 calls back
 * ComprobarFechaEmision, and both reports call ComponerNumeroLinea. These callbacks read the
 * form's fields again, so the values must not change until the listing ends.
 */
#include "ledger/banking/P114.h"

#include <QGroupBox>
#include <QPointer>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/PlanCuentas.h"
#include "accounting/RegistrosContables.h"
#include "accounting/RemesasPagares.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/FuncionesFechas.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Condiciones.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "ledger/CamposLedger.h"
#include "ledger/banking/SalidaListado.h"
#include "listings/data/Informe.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

TInforme* Informe(TF114* F, const char* Nombre, int Fichero) {
  auto* i = new TInforme(F);
  i->setObjectName(QString::fromLatin1(Nombre));
  i->Fichero = Fichero;
  i->TipoLetra = QStringLiteral("Arial");
  i->TamanoLetra = 8;
  return i;
}

// Tipo limits the search grid to subaccounts whose TIP equals it: Proveedor passes 2 and Pago 4.
// File 5 is only a starting value, which the constructor replaces with FicheroSubcuentas.
TEntradaConsulta* Subcuenta(TF114* F, const char* Nombre, const QString& Titulo, int Top, int Tipo) {
  return new TEntradaConsulta(
      F, F,
      {.Name = QString::fromLatin1(Nombre), .Left = 8, .Top = Top, .FicheroSalida = 5,
       .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
       .CamposGrid = QStringLiteral("COD(92),NOM,NOMCOM,NIF"),
       .SQLGrid = TCadenaFiltro{Igual(QStringLiteral("TIP"), Tipo)}, .CampoSubcuenta = true,
       .Caracteres = QStringLiteral("0123456789"), .LongitudEdit = 12, .Titulo = Titulo, .TituloEsp = 110,
       .WidthEntrada = 100, .WidthSalida = 250});
}

TEntrada* FechaGrupo(TF114* F, QGroupBox* Grupo, const char* Nombre, const QString& Titulo, int Top) {
  return new TEntrada(F, Grupo,
                      {.Name = QString::fromLatin1(Nombre), .Left = 10, .Top = Top, .Tipo = Fecha,
                       .Titulo = Titulo, .TituloEsp = 100, .EdicionWidth = 90});
}

// The value of such a field is the item's position counted from 1, so the order of Items matters:
// the code tests Tipo for 2 (Detallado.) and Agrupacion for 4 (Sin Agrupación).
TEntrada* Opciones(TF114* F, const char* Nombre, const QString& Titulo, int Top, const QStringList& Items) {
  return new TEntrada(F, F,
                      {.Name = QString::fromLatin1(Nombre), .Left = 8, .Top = Top, .TipoEntrada = TeOpciones,
                       .Tipo = Entero, .Titulo = Titulo, .TituloEsp = 110, .ComboWidth = 180, .Items = Items});
}

// " Del " / " Al " (or lower case) and the ends given.
QString Intervalo(const QString& Titulo, const QString& Del, const QString& Al, int Desde, int Hasta) {
  // A 0 is an end not given. With only Hasta set, "Pago" becomes "Pago Al " and the date; with
  // neither, the title is dropped too and the report line stays empty.
  if (Desde == 0 && Hasta == 0) return QString();
  QString t = Titulo;
  if (Desde != 0) t += Del + FechaATexto(Desde);
  if (Hasta != 0) t += Al + FechaATexto(Hasta);
  return t;
}

}  // namespace

TF114::TF114(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F114"));
  setWindowTitle(QStringLiteral("Resumenes de Pagares"));
  setTag(114);
  resize(620, 400);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  GrupoEmision = GrupoLedger(this, "GrupoEmision", QStringLiteral("Fecha Emisión de Remesa"), 8, 46, 296, 80);
  FechaEmisionInicial = FechaGrupo(this, GrupoEmision, "FechaEmisionInicial", QStringLiteral("  Fecha inicial"), 22);
  FechaEmisionfinal = FechaGrupo(this, GrupoEmision, "FechaEmisionfinal", QStringLiteral("   Fecha final"), 48);
  GrupoPago = GrupoLedger(this, "GrupoPago", QStringLiteral("Fecha Pago"), 314, 46, 296, 80);
  FechaPagoInicial = FechaGrupo(this, GrupoPago, "FechaPagoInicial", QStringLiteral("  Fecha inicial"), 22);
  FechaPagoFinal = FechaGrupo(this, GrupoPago, "FechaPagoFinal", QStringLiteral("   Fecha final"), 48);
  Proveedor = Subcuenta(this, "Proveedor", QStringLiteral("Proveedor"), 134, 2);
  Pago = Subcuenta(this, "Pago", QStringLiteral("Subcuenta Pago"), 160, 4);
  Tipo = Opciones(this, "Tipo", QStringLiteral("Tipo"), 188, {QStringLiteral("Totalizado."), QStringLiteral("Detallado.")});
  Agrupacion = Opciones(this, "Agrupacion", QStringLiteral("Agrupación."), 216,
                        {QStringLiteral("Nº Remesa"), QStringLiteral("Proveedor"), QStringLiteral("Subcuenta de Pago"),
                         QStringLiteral("Sin Agrupación")});
  Orden = Opciones(this, "Orden", QStringLiteral("Orden"), 244,
                   {QStringLiteral("Código"), QStringLiteral("Fecha Pago"), QStringLiteral("Importe")});
  GrupoVencimientos = GrupoLedger(this, "GrupoVencimientos", QStringLiteral("Vencimientos Incluidos"), 8, 272, 602, 84);
  Serie = new TEntradaConsulta(this, GrupoVencimientos,
                               {.Name = QStringLiteral("Serie"), .Left = 10, .Top = 22, .FicheroSalida = 4,
                                .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                .CamposGrid = QStringLiteral("COD(60/Código),NOM(300/Descripción)"),
                                .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"),
                                .TituloEsp = 110, .WidthEntrada = 60, .WidthSalida = 250});
  DocumentoInicial = new TEntrada(this, GrupoVencimientos,
                                  {.Name = QStringLiteral("DocumentoInicial"), .Left = 10, .Top = 50, .Tipo = Entero,
                                   .LongitudEdit = 9, .Titulo = QStringLiteral("Documento Ini."), .TituloEsp = 110,
                                   .EdicionWidth = 90});
  DocumentoFinal = new TEntrada(this, GrupoVencimientos,
                                {.Name = QStringLiteral("DocumentoFinal"), .Left = 300, .Top = 50, .Tipo = Entero,
                                 .LongitudEdit = 9, .Titulo = QStringLiteral("Documento Final"), .TituloEsp = 110,
                                 .EdicionWidth = 90});

  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Botones = BotonesSalidaListado(QStringLiteral("Emisión de Extrado por pantalla"),
                                                    QStringLiteral("Emisión de Extrado por impresora")),
                   .CampoFoco = FechaEmisionInicial,
                   .Construir = true});
  // The subaccounts of the company's newer chart when it holds any.
  FicheroSubcuentas = FicheroSubcuentasPorContenido();
  // The file is chosen before the refresh below. The same number later goes into the name lookups
  // of the report columns and of NombreSubcuenta.
  for (TEntradaConsulta* c : {Proveedor, Pago}) c->FicheroSalida = FicheroSubcuentas;
  for (TEntradaConsulta* c : {Proveedor, Pago, Serie}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Tipo->OnSalidaconCambio = [this](QObject*) { TipoSalidaconCambio(); };
  Tipo->OnChange = [this](QObject*) { TipoSalidaconCambio(); };
  Proveedor->OnAntesdeLeer = [this](QObject*) { ProveedorAntesdeLeer(); };
  Pago->OnAntesdeLeer = [this](QObject*) { PagoAntesdeLeer(); };

  Informe1 = Informe(this, "Informe1", FicheroPagosRemesa);
  Informe2 = Informe(this, "Informe2", FicheroResumenPagares);
  // Line, header, totals and both footers share one test, so they agree on the record being
  // printed. Informe2 has no such checks: its selection, issue dates included, is passed to
  // GenerarDetalleVencimientos before it prints.
  Informe1->OnChequeoLinea = [this](bool& Si) { ComprobarFechaEmision(Si); };
  Informe1->OnChequeoCabecera1 = [this](int, bool& Si) { ComprobarFechaEmision(Si); };
  Informe1->OnChequeoTotales = [this](bool& Si) { ComprobarFechaEmision(Si); };
  Informe1->OnChequeoPie1 = [this](bool& Si) { ComprobarFechaEmision(Si); };
  Informe1->OnChequeoPie2 = [this](bool& Si) { ComprobarFechaEmision(Si); };
  for (TInforme* i : {Informe1, Informe2})
    i->OnListaLinea = [this](QObject* s, QString& v) { ComponerNumeroLinea(s, v); };

  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// Tipo = 1 hides GrupoVencimientos and shows Orden. The handler is called directly, so the layout
// is right whether or not setValor raises a change event.
void TF114::PrimeraVez() {
  Tipo->setValor(1);
  Agrupacion->setValor(1);
  Orden->setValor(1);
  TipoSalidaconCambio();
}

// Orden is hidden for the detailed report because ListarVencimientos sorts by fixed keys for each
// grouping. Hiding a field doesn't clear it, and Seleccion reads the due-date fields in both
// cases.
void TF114::TipoSalidaconCambio() {
  const bool detallado = Tipo->Valor().toInt() == 2;
  GrupoVencimientos->setVisible(detallado);
  Orden->setVisible(!detallado);
}

void TF114::ProveedorAntesdeLeer() { ExpandirSubcuentaLedger(Proveedor); }
void TF114::PagoAntesdeLeer() { ExpandirSubcuentaLedger(Pago); }

TSeleccionResumenPagares TF114::Seleccion() const {
  TSeleccionResumenPagares s;
  s.EmisionInicial = FechaEmisionInicial->Vf();
  s.EmisionFinal = FechaEmisionfinal->Vf();
  s.PagoInicial = FechaPagoInicial->Vf();
  s.PagoFinal = FechaPagoFinal->Vf();
  s.Proveedor = Proveedor->Text().trimmed();
  s.Banco = Pago->Text().trimmed();
  s.Serie = Serie->Text().trimmed();
  s.DocumentoInicial = DocumentoInicial->Ve();
  s.DocumentoFinal = DocumentoFinal->Ve();
  return s;
}

// LocalizarRegistro has to come first, as LeerCampo takes the field from the record it found. An
// empty or unknown code skips the read and gives an empty string.
QString TF114::NombreSubcuenta(const QString& Codigo) const {
  QVariant nombre;
  if (!Codigo.isEmpty() && LocalizarRegistro(FicheroSubcuentas, Codigo))
    LeerCampo(FicheroSubcuentas, QStringLiteral("NOM"), nombre);
  return nombre.toString().trimmed();
}

// Answers for the record Informe1 is on, whose remittance is identified by EJE and NUM. Without
// issue-date limits everything prints and no remittance is read.
void TF114::ComprobarFechaEmision(bool& SiImprime) {
  SiImprime = true;
  const TSeleccionResumenPagares s = Seleccion();
  if (s.EmisionInicial == 0 && s.EmisionFinal == 0) return;
  const QString ejercicio = Informe1->CampoInforme(QStringLiteral("EJE")).toString().trimmed();
  const qint64 numero = Informe1->CampoInforme(QStringLiteral("NUM")).toLongLong();
  const QString clave = RemesaResumen(ejercicio, numero);
  // A remittance is read once per listing, however many payments it has: the first payment stores
  // the issue date under the key and the rest find it there. One that can't be read is stored as
  // 0, so the failed read isn't repeated either, and EmisionIncluida gets that 0.
  if (!emisiones.contains(clave)) {
    TRemesaPagares r;
    emisiones.insert(clave, LeerRemesaPagares(ejercicio, numero, r) ? r.Emision : 0);
  }
  SiImprime = EmisionIncluida(emisiones.value(clave), s);
}

// Serves both reports, so the one running is worked out from Tipo. It acts only without grouping,
// where column 3 of Cabecera is PAG in Informe1 and NUMVEN in Informe2.
void TF114::ComponerNumeroLinea(QObject* Sender, QString& Valor) {
  if (Agrupacion->Valor().toInt() != 4) return;
  auto* informe = Tipo->Valor().toInt() == 2 ? Informe2 : Informe1;
  // The first two columns lie outside the printed width; the third shows
  // the three values joined.
  if (EtiquetaEmisor(Sender) != 3) return;
  const bool detallado = informe == Informe2;
  primero = informe->CampoInforme(detallado ? QStringLiteral("REM") : QStringLiteral("EJE")).toString().trimmed();
  segundo = informe->CampoInforme(detallado ? QStringLiteral("PAG") : QStringLiteral("NUM")).toLongLong();
  const qint64 tercero =
      informe->CampoInforme(detallado ? QStringLiteral("NUMVEN") : QStringLiteral("PAG")).toLongLong();
  // The leading :: selects the free function; without it the name would find this method, which
  // takes other arguments.
  Valor = ::ComponerNumeroLinea(primero, segundo, tercero);
}

void TF114::Barra1Funcion(int Funcion) {
  if (Funcion < 1 || Funcion > 5) return;
  try {
    // Issue dates may have changed since the last listing, so the cache serves one run only.
    emisiones.clear();
    if (Tipo->Valor().toInt() == 2)
      ListarVencimientos(Funcion);
    else
      ListarPagos(Funcion);
  } catch (const ErrorPrograma& e) {
    // An error can leave ListarVencimientos while its progress message is up, so that is closed
    // before the warning is shown.
    CerrarMensajeProceso();
    MensajeAviso(e.Mensaje());
  }
}

void TF114::ListarPagos(int Funcion) {
  // An empty or out-of-range choice is brought into 1 to 4: 0 becomes 1, grouping by remittance.
  const int agrupacion = qBound(1, Agrupacion->Valor().toInt(), 4);
  // Added to a code column to look up the subaccount's name: {13} carries the file and {14} the
  // field. With FicheroSubcuentas at 415 it reads {13}415{14}NOM.
  const QString nombres = QStringLiteral("{13}%1{14}NOM").arg(FicheroSubcuentas);
  const QString pro = QStringLiteral("{4}PRO{5}Proveedor{9}1") + nombres;
  const QString ban = QStringLiteral("{4}BAN{5}Subcuenta Pago{9}1") + nombres;
  const QString fec = QStringLiteral("{1}1{4}FEC{5}Fecha Pago{7}700{9}4");
  const QString tot = QStringLiteral("{1}1{4}TOT{5}Imp. Total{7}820{9}14{16}*");
  QStringList d;
  QString grupo;
  // The column with {3}1 heads the group, and grupo must sort by that field, or one group would be
  // split into several. Grouping by remittance sorts by EJE before NUM because the two together
  // identify a remittance.
  switch (agrupacion) {
    case 1:
      grupo = QStringLiteral("EJE,NUM,");
      d = {QStringLiteral("{1}1{3}1{4}NUM{5}Numero de Remesa{7}1{9}2"), QStringLiteral("{1}1{4}EJE{5}{7}2000{9}1"),
           QStringLiteral("{1}1{4}PAG{5}Nº Pago{7}60{9}2"), QStringLiteral("{1}1{7}130") + pro,
           QStringLiteral("{1}1{7}420") + ban, fec, tot};
      break;
    case 2:
      grupo = QStringLiteral("PRO,");
      d = {QStringLiteral("{1}1{3}1{7}1") + pro, QStringLiteral("{1}1{4}EJE{5}Ejercicio{7}60{9}1"),
           QStringLiteral("{1}1{4}NUM{5}Nº Remesa{7}140{9}2"), QStringLiteral("{1}1{4}PAG{5}Nº Pago{7}230{9}2"),
           QStringLiteral("{1}1{7}300") + ban, fec, tot};
      break;
    case 3:
      grupo = QStringLiteral("BAN,");
      d = {QStringLiteral("{1}1{3}1{7}1") + ban, QStringLiteral("{1}1{4}EJE{5}Ejer.{7}60{9}1"),
           QStringLiteral("{1}1{4}NUM{5}Nº Remesa{7}140{9}2"), QStringLiteral("{1}1{4}PAG{5}Nº Pago{7}230{9}2"),
           QStringLiteral("{1}1{7}300") + pro, fec, tot};
      break;
    // Without a group, EJE and NUM stay as columns 1 and 2 so that PAG is column 3, the one
    // ComponerNumeroLinea fills. Adding or moving a column ahead of PAG would put the joined
    // number in the wrong place.
    default:
      d = {QStringLiteral("{1}1{4}EJE{5}{7}2000{9}1"), QStringLiteral("{1}1{4}NUM{5}{7}2100{9}2"),
           QStringLiteral("{1}1{4}PAG{5}Nº Pago{7}1{9}1"), QStringLiteral("{1}1{7}130") + pro,
           QStringLiteral("{1}1{7}420") + ban, fec, tot};
      break;
  }
  static const QStringList ordenes = {QStringLiteral("EJE,NUM,PAG"), QStringLiteral("FEC,EJE,NUM,PAG"),
                                      QStringLiteral("TOT,EJE,NUM,PAG")};
  // The group's keys come first to keep its records together, then the chosen order, ending in
  // EJE,NUM,PAG to settle ties. Agrupacion 2 with Orden 3 gives PRO,TOT,EJE,NUM,PAG; Agrupacion 4
  // with Orden 2 gives FEC,EJE,NUM,PAG.
  const QString orden = grupo + ordenes.value(qBound(1, Orden->Valor().toInt(), 3) - 1);
  const TSeleccionResumenPagares s = Seleccion();
  Informe1->Inicializar();
  Informe1->Cabecera = d;
  Informe1->Nombre = QStringLiteral("Resumen de Remesas de Pagos");
  Informe1->Titulo = QStringLiteral("Resumen de Remesas de Pagos");
  // The report object is kept between runs, so these lines are set every time, to an empty string
  // when there is no filter, and no text from the last run remains.
  Informe1->Linea1 = s.Proveedor.isEmpty() ? QString() : NombreSubcuenta(s.Proveedor);
  Informe1->Linea2 = s.Banco.isEmpty() ? QString() : NombreSubcuenta(s.Banco);
  Informe1->Linea3 = Intervalo(QStringLiteral("Pago"), QStringLiteral(" Del "), QStringLiteral(" Al "), s.PagoInicial,
                               s.PagoFinal);
  // Issue dates are tested apart, record by record, in ComprobarFechaEmision.
  Informe1->Filtrado = FiltroPagosResumen(s);
  Informe1->EMail = Funcion == 5 ? ParametrosActual().EMail : QString();
  Informe1->Listar(Funcion, orden);
}

void TF114::ListarVencimientos(int Funcion) {
  const TSeleccionResumenPagares s = Seleccion();
  {
    // The block ends the life of the progress window before the report starts. The selection is
    // applied while the detail is generated, and it has to be generated before Informe2 lists it.
    const TVentanaProceso ventana(QStringLiteral("Procesando Remesas...."), false);
    GenerarDetalleVencimientos(s, [](const QString& t) { ActualizarMensajeProceso(t); });
  }
  const int agrupacion = qBound(1, Agrupacion->Valor().toInt(), 4);
  const QString nombres = QStringLiteral("{13}%1{14}NOM").arg(FicheroSubcuentas);
  const QString rem = QStringLiteral("{4}REM{5}Remesa{9}1");
  const QString emi = QStringLiteral("{4}FECEMI{5}Fecha Emision{9}4");
  const QString pag = QStringLiteral("{4}PAG{5}Pago{9}2");
  const QString fpa = QStringLiteral("{4}FECPAG{5}Fecha Pago{9}4");
  const QString pro = QStringLiteral("{4}PRO{5}Proveedor{9}1") + nombres;
  const QString ban = QStringLiteral("{4}BAN{5}Banco de Cargo{9}1") + nombres;
  const QStringList lineas = {QStringLiteral("{1}1{4}FECVEN{5}Vencimiento{7}1{9}4"),
                              QStringLiteral("{1}1{4}NUMFAC{5}Factura{7}100{9}1"),
                              QStringLiteral("{1}1{4}FECFAC{5}F.Factura{7}300{9}4"),
                              QStringLiteral("{1}1{4}DOC{5}Documento{7}400{9}1"),
                              QStringLiteral("{1}1{4}IMPVEN{5}Importe{7}560{9}14{16}*"),
                              QStringLiteral("{1}1{4}NUMVEN{5}{7}2000{9}2")};
  QStringList d;
  QString orden;
  // Puts the level in {3} and the left position in {7} ahead of a column's text: level 2 at 500
  // with ban gives {1}1{3}2{7}500{4}BAN and the rest of ban.
  const auto cabecera = [](int nivel, int izquierda, const QString& c) {
    return QStringLiteral("{1}1{3}%1{7}%2").arg(nivel).arg(izquierda) + c;
  };
  // Grouped by remittance (1), supplier (2) or bank (3): the order and
  // the six headers (level, left, field) over the due dates' lines.
  struct TCabecera {
    int Nivel;
    int Izquierda;
    const QString* Campo;
  };
  struct TAgrupacion {
    const char* Orden;
    TCabecera Cabeceras[6];
  };
  // The entries point at the local strings above, so the table can't be made static as ordenes is
  // in ListarPagos: on a second call the pointers would refer to destroyed strings. In each row
  // the sort keys follow the header levels; for Agrupacion 3 they are BAN, REM and PAG for levels
  // 1 to 3, with NUMVEN ordering the lines inside.
  const TAgrupacion agrupaciones[3] = {
      {"REM,PAG,NUMVEN", {{1, 1, &rem}, {1, 200, &emi}, {2, 1, &pag}, {2, 100, &fpa}, {2, 200, &pro}, {2, 500, &ban}}},
      {"PRO,REM,PAG,NUMVEN",
       {{1, 1, &pro}, {2, 1, &rem}, {2, 200, &emi}, {3, 1, &pag}, {3, 100, &fpa}, {3, 200, &ban}}},
      {"BAN,REM,PAG,NUMVEN",
       {{1, 1, &ban}, {2, 1, &rem}, {2, 200, &emi}, {3, 1, &pag}, {3, 100, &fpa}, {3, 200, &pro}}}};
  if (agrupacion <= 3) {
    const TAgrupacion& a = agrupaciones[agrupacion - 1];
    orden = QString::fromLatin1(a.Orden);
    for (const TCabecera& c : a.Cabeceras) d << cabecera(c.Nivel, c.Izquierda, *c.Campo);
    d << lineas;
  } else {
    // Sorted as when grouping by remittance, but with no header levels. REM and PAG come first so
    // that NUMVEN is column 3, as ComponerNumeroLinea expects. Supplier and bank are plain codes
    // here, without the name lookup.
    orden = QStringLiteral("REM,PAG,NUMVEN");
    d = {QStringLiteral("{1}1{4}REM{5}{7}2000{9}1"),
         QStringLiteral("{1}1{4}PAG{5}{7}2100{9}2"),
         QStringLiteral("{1}1{4}NUMVEN{5}Nª Ven.{7}1{9}1"),
         QStringLiteral("{1}1{4}FECVEN{5}Fecha Ven.{7}130{9}4"),
         QStringLiteral("{1}1{4}NUMFAC{5}Factura{7}220{9}1"),
         QStringLiteral("{1}1{4}FECFAC{5}F.Factura{7}390{9}4"),
         QStringLiteral("{1}1{4}DOC{5}Documento{7}480{9}1"),
         QStringLiteral("{1}1{4}IMPVEN{5}Importe{7}600{9}14{16}*"),
         QStringLiteral("{1}1{4}PRO{5}Proveedor{7}720{9}1"),
         QStringLiteral("{1}1{4}BAN{5}Banco{7}840{9}1")};
  }
  Informe2->Inicializar();
  Informe2->Cabecera = d;
  Informe2->Nombre = QStringLiteral("Resumen de Remesas de Pagos - Detalle de Vencimientos");
  Informe2->Titulo = Informe2->Nombre;
  Informe2->Linea1 = s.Proveedor.isEmpty() ? QString() : NombreSubcuenta(s.Proveedor);
  Informe2->Linea2 = s.Banco.isEmpty() ? QString() : NombreSubcuenta(s.Banco);
  Informe2->Linea3 = Intervalo(QStringLiteral("Pago"), QStringLiteral(" del "), QStringLiteral(" al "), s.PagoInicial,
                               s.PagoFinal);
  Informe2->Linea4 = Intervalo(QStringLiteral("Emisión"), QStringLiteral(" del "), QStringLiteral(" al "),
                               s.EmisionInicial, s.EmisionFinal);
  Informe2->EMail = Funcion == 5 ? ParametrosActual().EMail : QString();
  Informe2->Listar(Funcion, orden);
}
