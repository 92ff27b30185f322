#include "ledger/entries/P06A.h"

#include <QPointer>

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "controls/Teclas.h"
#include "ledger/BotonesLedger.h"
#include "ledger/entries/P06.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TF06A::TF06A(TF06* Duena) : TFormulario(Duena), FDuena(Duena) {
  setObjectName(QStringLiteral("F06A"));
  setModal(true);
  const bool busqueda = !Duena || Duena->BuscaroCopiar;
  setWindowTitle(busqueda ? QStringLiteral("Búsqueda de un documento contable")
                          : QStringLiteral("Copia de un documento contable"));
  const TAplicacion* app = ObtenerAplicacion();
  const int alto = app && app->AlturaPantalla > 1000 ? 685 : 504;
  resize(640, alto);

  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->hide();
  Ejercicio = new TEntradaConsulta(this, this,
                                   {.Name = QStringLiteral("Ejercicio"), .Left = 8, .Top = 8, .Barra = 1,
                                    .Field = QStringLiteral("EJE"), .FicheroSalida = 20,
                                    .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                    .NoExiste = true, .Mayusculas = true, .LongitudEdit = 5,
                                    .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 60, .WidthEntrada = 50,
                                    .WidthSalida = 200});
  Serie = new TEntradaConsulta(this, this,
                               {.Name = QStringLiteral("Serie"), .Left = 8, .Top = 34, .Barra = 1,
                                .Field = QStringLiteral("SER"), .Obligatorio = true, .FicheroSalida = 4,
                                .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Serie"),
                                .TituloEsp = 60, .WidthEntrada = 50, .WidthSalida = 200});
  Documento = new TEntrada(this, this,
                           {.Name = QStringLiteral("Documento"), .Barra = 1, .Field = QStringLiteral("COD"),
                            .Tipo = Entero, .LongitudEdit = 5, .Visible = false});
  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Left = 8, .Top = 64, .Width = 620,
                       .Lineas = alto > 600 ? 24 : 16, .Columnas = QStringLiteral("3,F,5,M")});
  Tabla1->setColumns({{QStringLiteral("EJE"), QStringLiteral("Ejercicio"), 50, Qt::AlignLeft},
                      {QStringLiteral("SER"), QStringLiteral("Serie"), 45, Qt::AlignLeft},
                      {QStringLiteral("COD"), QStringLiteral("Documento"), 65, Qt::AlignRight},
                      {QStringLiteral("FEC"), QStringLiteral("Fecha"), 75, Qt::AlignLeft},
                      {QStringLiteral("DES"), QStringLiteral("Concepto"), 300, Qt::AlignLeft},
                      {QStringLiteral("DEB"), QStringLiteral("Importe"), 85, Qt::AlignRight}});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 6,
                   .Botones = BotonesFuncionesLedger(QStringList(), QStringList()),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = Serie,
                   .CampoClaveTercera = Documento,
                   .Construir = true});
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  Serie->OnSalidaconCambio = [this](QObject*) { SerieSalidaconCambio(); };
  setKeyPreview(true);
  OnKeyDown = [this](QObject*, quint16& Tecla, TShiftState) {
    if (Tecla == VK::Escape) {
      Tecla = 0;
      Close();
    }
  };
  OnShow = MostrarVentana;
  Loaded();
}

void TF06A::Preparar() {
  if (!FDuena) return;
  FDuena->BuscarDocumento = 0;
  Barra1->Inicializar(false, false);
  Ejercicio->setText(FDuena->BuscarEjercicio);
  Serie->setText(FDuena->BuscarSerie);
  // Leaving the second key lists the entries of that period and series.
  Barra1->SalidaCampoClave(2, Barra1);
  Tabla1->setFocus();
}

bool TF06A::Ejecutar() {
  if (!FDuena) return false;
  QPointer<TF06> duena(FDuena);
  Preparar();
  exec();
  return duena && duena->BuscarDocumento != 0;
}

void TF06A::EjercicioSalidaconCambio() {
  if (!FDuena) return;
  Serie->setText(FDuena->BuscarSerie);
  Barra1->SalidaCampoClave(2, Barra1);
}

void TF06A::SerieSalidaconCambio() {
  if (FDuena) FDuena->BuscarSerie = Serie->Text().trimmed();
}

void TF06A::Barra1DespuesdeLeer() {
  if (!FDuena || Barra1->Insertar || Documento->Ve() == 0) return;
  FDuena->BuscarEjercicio = Ejercicio->Text().trimmed();
  FDuena->BuscarSerie = Serie->Text().trimmed();
  FDuena->BuscarDocumento = static_cast<int>(Documento->Ve());
  Close();
}
