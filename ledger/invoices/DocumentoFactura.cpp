#include "ledger/invoices/DocumentoFactura.h"

#include <QApplication>

#include "app/Aplicacion.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "controls/Teclas.h"
#include "ledger/BotonesLedger.h"
#include "ledger/invoices/PantallaFacturas.h"
#include "recordbar/Barra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

TDialogoDocumentoFactura::TDialogoDocumentoFactura(TPantallaFacturas* Factura)
    : TFormulario(Factura), FFactura(Factura) {
  const bool recibida = Factura && Factura->Lado().Recibida;
  setObjectName(recibida ? QStringLiteral("F08B") : QStringLiteral("F07A"));
  setModal(true);
  const TAplicacion* app = ObtenerAplicacion();
  const int alto = app && app->Tamano1024 ? 685 : 504;
  resize(1014, alto);

  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->hide();
  Ejercicio = new TEntradaConsulta(this, this,
                                   {.Name = QStringLiteral("Ejercicio"), .Left = 8, .Top = 8, .Barra = 1,
                                    .Field = QStringLiteral("EJE"), .FicheroSalida = 20,
                                    .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                    .CamposGrid = QStringLiteral("COD,NOM"), .NoExiste = true,
                                    .Mayusculas = true, .LongitudEdit = 5, .Titulo = QStringLiteral("Ejercicio"),
                                    .TituloEsp = 60, .WidthEntrada = 50, .WidthSalida = 200});
  Serie = new TEntradaConsulta(this, this,
                               {.Name = QStringLiteral("Serie"), .Left = 8, .Top = 34, .Barra = 1,
                                .Field = QStringLiteral("SER"), .Obligatorio = true, .FicheroSalida = 4,
                                .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                .CamposGrid = QStringLiteral("COD,NOM"), .Mayusculas = true, .LongitudEdit = 5,
                                .Titulo = QStringLiteral("Serie"), .TituloEsp = 60, .WidthEntrada = 50,
                                .WidthSalida = 200});
  Serie->setToolTip(QStringLiteral("Serie"));
  Documento = new TEntrada(this, this,
                           {.Name = QStringLiteral("Documento"), .Barra = 1, .Field = QStringLiteral("COD"),
                            .Tipo = Entero, .LongitudEdit = 5, .Titulo = QStringLiteral("Docum."),
                            .Visible = false});
  Tabla1 = new TTabla(this, this,
                      {.Name = QStringLiteral("Tabla1"), .Left = 8, .Top = 64, .Width = 998,
                       .Lineas = alto > 600 ? 24 : 16, .Columnas = QStringLiteral("3,F,6,M1,7,M1,8,M1,10,M1"),
                       .ColumnaOrdenacion = 2});
  Tabla1->setColumns({{QStringLiteral("EJE"), QStringLiteral("Ejercicio"), 70, Qt::AlignLeft},
                      {QStringLiteral("SER"), QStringLiteral("Serie"), 70, Qt::AlignLeft},
                      {QStringLiteral("COD"), QStringLiteral("Documento"), 80, Qt::AlignRight},
                      {QStringLiteral("FEC"), QStringLiteral("Fecha"), 75, Qt::AlignLeft},
                      {QStringLiteral("CLIPRO"), QStringLiteral("Subcuenta"), 90, Qt::AlignLeft},
                      {QStringLiteral("DES"), QStringLiteral("Concepto"), 220, Qt::AlignLeft},
                      {QStringLiteral("TOTBAS"), QStringLiteral("Base"), 80, Qt::AlignRight},
                      {QStringLiteral("TOTCUO"), QStringLiteral("Cuota"), 80, Qt::AlignRight},
                      {QStringLiteral("TOTFAC"), QStringLiteral("Total"), 80, Qt::AlignRight},
                      {QStringLiteral("SUB2"), QStringLiteral("C. Caja"), 56, Qt::AlignLeft},
                      {QStringLiteral("IMPCOB"), recibida ? QStringLiteral("Pagado") : QStringLiteral("Cobrado"), 80,
                       Qt::AlignRight}});
  // No buttons: the bar only reads the document chosen.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 6,
                   .Botones = BotonesFuncionesLedger(QStringList(), QStringList()),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = Serie,
                   .CampoClaveTercera = Documento,
                   .Construir = true});
  // The dialog sets its bar up itself before it shows, with the keys
  // proposed: showing it must not clear them.
  Barra1->setNoInicializar(true);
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

void TDialogoDocumentoFactura::FormCreate() {
  if (!FFactura) return;
  Barra1->Inicializar(false, false);
  Ejercicio->setText(FFactura->BuscarEjercicio);
  Serie->setText(FFactura->BuscarSerie);
  // Leaving the second key lists the documents of that period and series.
  Barra1->SalidaCampoClave(2, Barra1);
  Tabla1->setFocus();
}

void TDialogoDocumentoFactura::PrimeraVez() {
  const bool busqueda = FFactura && FFactura->BuscaroCopiar;
  setWindowTitle(busqueda ? QStringLiteral("Búsqueda de un documento contable")
                          : QStringLiteral("Copia de un documento contable"));
}

bool TDialogoDocumentoFactura::Ejecutar() {
  if (!FFactura) return false;
  QPointer<TPantallaFacturas> factura(FFactura);
  FormCreate();
  QPointer<QWidget> anterior = QApplication::activeWindow();
  exec();
  // The window under it is active again (the platform may not do it), so
  // that the focus the copy gives goes to the invoice screen.
  if (anterior && QApplication::activeWindow() != anterior) QApplication::setActiveWindow(anterior);
  return factura && factura->BuscarDocumento != 0;
}

void TDialogoDocumentoFactura::EjercicioSalidaconCambio() {
  if (!FFactura) return;
  // The period's key exit cleared the series: the last one used comes
  // back, and the grid lists the new period in it.
  Serie->setText(FFactura->BuscarSerie);
  Barra1->SalidaCampoClave(2, Barra1);
}

void TDialogoDocumentoFactura::SerieSalidaconCambio() {
  if (FFactura) FFactura->BuscarSerie = Serie->Text().trimmed();
}

void TDialogoDocumentoFactura::Barra1DespuesdeLeer() {
  if (!FFactura || Barra1->Insertar || Documento->Ve() == 0) return;
  FFactura->BuscarEjercicio = Ejercicio->Text().trimmed();
  FFactura->BuscarSerie = Serie->Text().trimmed();
  FFactura->BuscarDocumento = static_cast<int>(Documento->Ve());
  Close();
}
