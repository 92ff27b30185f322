/*
 * Calculates an operating result by account within analytic group and subgroup and sends it to the
 * output chosen on the toolbar. The period only fills in the two dates and picks the subaccount
 * file; the calculation itself works from the dates. Each run takes a snapshot of the fields,
 * calculates under a progress window, copies the rows into a table in memory and hands that table
 * to the report. The report object lives as long as the window, so its heading lines are rebuilt
 * on each run.
 */
#include "ledger/books/P13.h"

#include <QGroupBox>
#include <memory>

#include "accounting/LibrosDiario.h"
#include "accounting/ParametrosEmpresa.h"
#include "accounting/Periodos.h"
#include "accounting/ResultadoAnalitico.h"
#include "accounting/VentanaProceso.h"
#include "app/Aplicacion.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "data/Consultas.h"
#include "data/TablasMemoria.h"
#include "ledger/BotonesLedger.h"
#include "ledger/books/LibrosLedger.h"
#include "ledger/books/CamposLibros.h"
#include "ledger/CamposLedger.h"
#include "ledger/ListadoLedger.h"
#include "listings/data/Informe.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF13::TF13(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F13"));
  setWindowTitle(QStringLiteral("Resultado de Explotación"));
  setTag(13);
  resize(560, 330);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Periodo = CampoCodigoLibro(this, this, "Periodo", 20, 8, 50, QStringLiteral("Ejercicio"), 5, 130);
  FechaInicial = CampoFechaLibro(this, this, "FechaInicial", QStringLiteral("  Fecha inicial"), 8, 78, 130);
  FechaFinal = CampoFechaLibro(this, this, "FechaFinal", QStringLiteral("   Fecha final"), 290, 78, 100);
  Digitos = new TEntrada(this, this,
                         {.Name = QStringLiteral("Digitos"), .Left = 8, .Top = 106, .Barra = 1, .Tipo = Entero,
                          .LongitudEdit = 2, .Titulo = QStringLiteral("Dígitos"), .TituloEsp = 130,
                          .EdicionWidth = 40});
  Doble = OpcionesLedger(this, this, "Doble", QStringLiteral(" "),
                         {QStringLiteral("Normal"), QStringLiteral("Normal + D"), QStringLiteral("D")}, 290, 106, 100);
  SoloGI = CasillaLedger(this, this, "SoloGI", QStringLiteral("Sólo cuentas de gastos o ingresos"), 8, 134, 250);
  GrupoAcotacion = GrupoLedger(this, "GrupoAcotacion", QStringLiteral("Acotación de datos"), 6, 162, 548, 140);
  Tabla = CampoCodigoLibro(this, GrupoAcotacion, "Tabla", 26, 8, 20, QStringLiteral("Tabla de Reparto"), 5, 130);
  Grupo = CampoCodigoLibro(this, GrupoAcotacion, "Grupo", 443, 8, 48, QStringLiteral("Grupo Explotación"), 3, 130);
  Subgrupo = CampoSubgrupoLibro(this, GrupoAcotacion,
                                {.Name = QStringLiteral("Subgrupo"),
                                 .Left = 8,
                                 .Top = 76,
                                 .Barra = 1,
                                 .EntradaSegundaCampo = Grupo,
                                 .CamposGrid = QStringLiteral("SUB,NOM"),
                                 .Titulo = QStringLiteral("Subgrupo"),
                                 .TituloEsp = 130});
  Serie = CampoCodigoLibro(this, GrupoAcotacion, "Serie", 4, 8, 104, QStringLiteral("Serie"), 5, 130);

  Informe1 = new TInforme(this);
  Informe1->setObjectName(QStringLiteral("Informe1"));
  Informe1->Fichero = 25;
  Informe1->Nombre = QStringLiteral("Resultado de Explotación");
  Informe1->TipoLetra = QStringLiteral("Arial");
  Informe1->TamanoLetra = 8;
  Informe1->NoLineasTotal = true;
  // The field names in these lines (GRU, SUB, CTA, NOM, DEB, HAB, SAL) are the columns of the
  // memory table created in Barra1Funcion; a column renamed in one place has to be renamed in the
  // other.
  Informe1->Cabecera = {QStringLiteral("{1}1{3}1{4}GRU{5}Grupo de Explotación{7}1{9}1{13}443{14}NOM"),
                        QStringLiteral("{1}1{4}SUB{5}Subgrupo de Explotación{7}50{9}2{13}447{14}NOM{15}GRU{21}1"),
                        QStringLiteral("{1}1{4}CTA{5}Cuenta{7}100{9}1"), QStringLiteral("{1}1{4}NOM{7}250{9}1"),
                        QStringLiteral("{1}1{4}DEB{5}Debe{7}650{9}14{16}*{23}*{25}*"),
                        QStringLiteral("{1}1{4}HAB{5}Haber{7}790{9}14{16}*{23}*{25}*"),
                        QStringLiteral("{1}1{4}SAL{5}Saldo{7}930{9}14{16}*{23}*{25}*")};

  if (TAplicacion* a = ObtenerAplicacion()) Barra1->setAplicacion(a);
  AplicarBarraListadosLibro(Barra1, Periodo);
  for (TEntradaConsulta* c : {Periodo, Tabla, Grupo, Subgrupo, Serie}) c->RefrescarFicherosTemporales();
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  Periodo->OnSalidaconCambio = [this](QObject*) { PeriodoSalidaconCambio(); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

// The option of Doble is shown only with AccesoaB, but it gets the value 1 either way. The period
// is set before CambiarPeriodoResultado, which reads it to fill in the dates.
void TF13::PrimeraVez() {
  const TParametrosActual& p = ParametrosActual();
  Doble->setVisible(p.AccesoaB);
  Doble->setValor(1);
  Digitos->setValor(p.DigitosPlan);
  Periodo->setValor(p.PeriodoDefecto);
  CambiarPeriodoResultado();
}

void TF13::PeriodoSalidaconCambio() { CambiarPeriodoResultado(); }

void TF13::CambiarPeriodoResultado() {
  // When the dates cannot be obtained the subaccount file chosen earlier is kept.
  if (!FechasPeriodoLibro(Periodo, FechaInicial, FechaFinal)) return;
  // The first year of the period decides the file: 2007 gives 5, 2008 gives 415.
  FicheroSubcuentas = PeriodoActual().AnoInicial > 2007 ? 415 : 5;
}

bool TF13::ComprobarPeriodoResultado() {
  if (!Periodo->Valor().toString().trimmed().isEmpty()) return true;
  MensajeAviso(QString::fromUtf8(kFaltaPeriodoResultado));
  return false;
}

// Gathers the fields into a plain structure, so that the calculation does not depend on the
// controls. Empty numeric fields become 0 and texts lose their surrounding blanks.
TSeleccionResultado TF13::Seleccion() const {
  TSeleccionResultado s;
  s.FechaInicial = FechaInicial->Valor().toInt();
  s.FechaFinal = FechaFinal->Valor().toInt();
  s.Digitos = Digitos->Valor().toInt();
  // Without AccesoaB the value is 1 whatever the field holds. With it, an unset 0 is raised to 1,
  // while 2 and 3 pass unchanged.
  s.Doble = ParametrosActual().AccesoaB ? std::max(1, Doble->Valor().toInt()) : 1;
  s.SoloGI = CasillaMarcada(SoloGI);
  s.Tabla = Tabla->Valor().toString().trimmed();
  s.Grupo = Grupo->Valor().toString().trimmed();
  s.Subgrupo = Subgrupo->Valor().toInt();
  s.Serie = Serie->Valor().toString().trimmed();
  s.FicheroSubcuentas = FicheroSubcuentas;
  return s;
}

void TF13::Barra1Funcion(int Funcion) {
  // Other toolbar functions are ignored; 1 to 5 differ only in the output, since they share the
  // calculation and the table.
  if (Funcion < 1 || Funcion > 5) return;
  const TSeleccionResultado s = Seleccion();
  try {
    TResultadoExplotacion r;
    {
      // The inner block closes the progress window before a notice or the listing appears. The
      // callback passes each progress text on and returns the answer of ActualizarMensajeProceso
      // to the calculation.
      const TVentanaProceso ventana(QStringLiteral("Calculando Resultado de Explotación"), true);
      r = CalcularResultadoExplotacion(s, [](const QString& Texto) { return ActualizarMensajeProceso(Texto); });
    }
    // A number of digits outside 1 to 12 is refused before reading.
    if (!r.Error.isEmpty()) {
      MensajeAviso(r.Error);
      Digitos->Foco();
      return;
    }
    // A cancelled calculation ends here without a notice, so a partial result is not listed. The
    // period is not checked in that case, because the first condition already decides.
    if (r.Cancelado || !ComprobarPeriodoResultado()) return;
    // The table belongs to this function and is lent to the listing as a bare pointer; it is freed
    // on leaving the block, also when an exception is thrown.
    std::unique_ptr<TClientDataSet> tabla(
        CrearTablaMemoria(QStringLiteral("Informe13"), QStringLiteral("S3_GRU*,I_SUB*,S12_CTA*,R_DEB,R_HAB,R_SAL,S40_NOM")));
    tabla->CreateDataSet();
    for (const TFilaResultado& f : r.Filas) {
      tabla->Insert();
      tabla->FieldByName(QStringLiteral("GRU"))->setValue(f.Grupo);
      tabla->FieldByName(QStringLiteral("SUB"))->setValue(f.Subgrupo);
      tabla->FieldByName(QStringLiteral("CTA"))->setValue(f.Cuenta);
      tabla->FieldByName(QStringLiteral("DEB"))->setValue(f.Debe);
      tabla->FieldByName(QStringLiteral("HAB"))->setValue(f.Haber);
      tabla->FieldByName(QStringLiteral("SAL"))->setValue(f.Saldo);
      // The column is declared as S40, so longer names are cut to their first 40 characters.
      tabla->FieldByName(QStringLiteral("NOM"))->setValue(f.Nombre.left(40));
      tabla->Post();
    }
    Informe1->Inicializar();
    // Each heading line is filled below only when its filter is in use, so without this clearing a
    // line from the previous run could remain.
    Informe1->Linea1.clear();
    Informe1->Linea2.clear();
    Informe1->Linea3.clear();
    if (!s.Grupo.isEmpty())
      Informe1->Linea1 =
          QStringLiteral("Grupo: ") + NombreFiltroLibro(443, {Igual(QStringLiteral("COD"), s.Grupo)}, "COD");
    if (!s.Tabla.isEmpty())
      Informe1->Linea1 =
          QStringLiteral("Reparto: ") + NombreFiltroLibro(26, {Igual(QStringLiteral("COD"), s.Tabla)}, "COD");
    // File 447 is searched by group and subgroup together, so a subgroup number without its group
    // is not named in the heading.
    if (!s.Grupo.isEmpty() && s.Subgrupo != 0)
      Informe1->Linea2 =
          QStringLiteral("Subgrupo: ") +
          NombreFiltroLibro(447, {Igual(QStringLiteral("GRU"), s.Grupo), Igual(QStringLiteral("SUB"), s.Subgrupo)},
                            "GRU,SUB");
    // The value 1 leaves the third line empty; only 2 and 3 are announced.
    if (s.Doble == 2) Informe1->Linea3 = QStringLiteral("Normal + D");
    if (s.Doble == 3) Informe1->Linea3 = QStringLiteral("D");
    Informe1->Titulo = TituloResultadoAnalitico(s.FechaInicial, s.FechaFinal);
    // The address is set for function 5 and emptied for the others, so one left by an earlier run
    // does not stay in the report.
    Informe1->EMail = Funcion == 5 ? ParametrosActual().EMail : QString();
    // The field list gives the listing its order: group, then subgroup, then account.
    ListarTablaLedger(*Informe1, Funcion, tabla.get(), QStringLiteral("GRU,SUB,CTA"));
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
  }
}
