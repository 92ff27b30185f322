/*
 * Imports accounting entries from another company, limited by period, series and dates, with two
 * marks for the analytical data and the due dates. The constructor lays out the fields, PrimeraVez
 * gives them their starting values and Barra1Funcion turns them into a request. Opening the origin
 * is left to ImportarDeOrigen, which calls back with it.
 */
#include "ledger/closing/P89.h"

#include <QGroupBox>

#include "accounting/EmpresaOrigen.h"
#include "accounting/ImportacionAsientos.h"
#include "accounting/ParametrosEmpresa.h"
#include "controls/Entrada.h"
#include "controls/OrdenTabulacion.h"
#include "ledger/CamposLedger.h"
#include "ledger/closing/CamposOrigen.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF89::TF89(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F89"));
  setWindowTitle(QStringLiteral("Importación de asientos"));
  resize(500, 360);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Origen = CampoEmpresaOrigen(this, this, "Origen", QStringLiteral("B.D. Origen"), 10, 48, 90,
                              QStringLiteral("DAT(60/B.Datos),EMP(400/Denominación)"));
  // The position in this list is the number sent as Opcion: 1 for documents missing in the target,
  // 2 for replacing existing ones. The texts must keep this order.
  Opciones = OpcionesLedger(this, this, "Opciones", QStringLiteral("Opciones"),
                            {QStringLiteral("Sólo Documentos no existentes en Destino"),
                             QStringLiteral("Borrar Documento ya existentes en Destino")},
                            10, 80, 90);
  Opciones->setComboWidth(280);
  GrupoDatos = GrupoLedger(this, "GrupoDatos", QStringLiteral("Datos a Traspasar"), 8, 116, 484, 230);
  // From here on the fields belong to GrupoDatos, so their positions are counted from the group
  // box and not from the window.
  Periodo = CampoPeriodoGrupoLedger(this, GrupoDatos, QStringLiteral("Periodo"), 0, 10, 24,
                                    QStringLiteral("Ejercicio"), 90);
  Serie = CampoSerieLedger(this, GrupoDatos,
                           {.Name = QStringLiteral("Serie"),
                            .Left = 10,
                            .Top = 54,
                            .Titulo = QStringLiteral("Serie"),
                            .TituloEsp = 90,
                            .WidthEntrada = 60,
                            .WidthSalida = 250});
  FechaInicial = new TEntrada(this, GrupoDatos,
                              {.Name = QStringLiteral("FechaInicial"), .Left = 10, .Top = 86, .Tipo = Fecha,
                               .Titulo = QStringLiteral("Fecha inicial"), .TituloEsp = 90});
  FechaFinal = new TEntrada(this, GrupoDatos,
                            {.Name = QStringLiteral("FechaFinal"), .Left = 10, .Top = 116, .Tipo = Fecha,
                             .Titulo = QStringLiteral("Fecha Final"), .TituloEsp = 90});
  Analitica = CasillaLedger(this, GrupoDatos, "Analitica", QStringLiteral("Importar datos analítica"), 10, 150, 160);
  Vencimientos = CasillaLedger(this, GrupoDatos, "Vencimientos", QStringLiteral("Importar vencimientos"), 10, 180, 160);
  AplicarBarraImportacion(Barra1, Origen);
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
  // Its marks are typed as its other fields are: Tab reaches them.
  CasillasEnTabulacion(this);
}

// Suggests the default period and the first option, the one that leaves existing documents alone.
// The dates and the series get no starting value here.
void TF89::PrimeraVez() {
  Periodo->setValor(ParametrosActual().PeriodoDefecto);
  Opciones->setValor(1);
  FiltrarEmpresaOrigen(Origen);
}

// Reacts to function 1 alone. The list from FicherosOrigenAsientos tells ImportarDeOrigen which
// origin files the import needs.
void TF89::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  // Capturing this lets the callback read the fields itself; the origin is received by reference
  // and passed on to ImportarAsientos.
  ImportarDeOrigen(Origen, FicherosOrigenAsientos(), [this](TEmpresaOrigen& origen) {
    TPeticionAsientos p;
    p.Opcion = Opciones->Valor().toInt();
    p.Periodo = Periodo->Valor().toString().trimmed();
    p.Serie = Serie->Valor().toString().trimmed();
    // Dates travel as integers, and a value that cannot be converted arrives as 0.
    p.FechaInicial = FechaInicial->Valor().toInt();
    p.FechaFinal = FechaFinal->Valor().toInt();
    // The marks are read through CasillaMarcada, which gives the yes or no that the request holds,
    // instead of through Valor as the other fields are.
    p.Analitica = CasillaMarcada(Analitica);
    p.Vencimientos = CasillaMarcada(Vencimientos);
    ImportarAsientos(origen, p);
  });
}
