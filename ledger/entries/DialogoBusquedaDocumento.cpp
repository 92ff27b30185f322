#include "ledger/entries/DialogoBusquedaDocumento.h"

#include "controls/Entrada.h"
#include "controls/Teclas.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

void CerrarConEscape(TFormulario* Formulario) {
  Formulario->setKeyPreview(true);
  Formulario->OnKeyDown = [Formulario](QObject*, quint16& Tecla, TShiftState) {
    if (Tecla == VK::Escape) {
      Tecla = 0;
      Formulario->Close();
    }
  };
}

TDialogoBusquedaDocumento::TDialogoBusquedaDocumento(TFormulario* Duena, const TValores& Valores)
    : TFormulario(Duena), duena(Duena), valores(Valores) {}

void TDialogoBusquedaDocumento::Construir(const TForma& Forma) {
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  Barra1->hide();
  const QString rejilla = Forma.RejillaClaves ? QStringLiteral("COD,NOM") : QString();
  Ejercicio = new TEntradaConsulta(this, this,
                                   {.Name = QStringLiteral("Ejercicio"), .Left = 8, .Top = 8, .Barra = 1,
                                    .Field = QStringLiteral("EJE"), .FicheroSalida = 20,
                                    .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                    .CamposGrid = rejilla, .NoExiste = true, .Mayusculas = true, .LongitudEdit = 5,
                                    .Titulo = QStringLiteral("Ejercicio"), .TituloEsp = 60, .WidthEntrada = 50,
                                    .WidthSalida = 200});
  Serie = new TEntradaConsulta(this, this,
                               {.Name = QStringLiteral("Serie"), .Left = 8, .Top = 34, .Barra = 1,
                                .Field = QStringLiteral("SER"), .Obligatorio = true, .FicheroSalida = 4,
                                .CampoEntrada1 = QStringLiteral("COD"), .CampoSalida1 = QStringLiteral("NOM"),
                                .CamposGrid = rejilla, .Mayusculas = true, .LongitudEdit = 5,
                                .Titulo = QStringLiteral("Serie"), .TituloEsp = 60, .WidthEntrada = 50,
                                .WidthSalida = 200});
  if (Forma.RejillaClaves) Serie->setToolTip(QStringLiteral("Serie"));
  Documento = new TEntrada(this, this,
                           {.Name = QStringLiteral("Documento"), .Barra = 1, .Field = QStringLiteral("COD"),
                            .Tipo = Entero, .LongitudEdit = 5, .Titulo = Forma.TituloDocumento, .Visible = false});
  Tabla1 = new TTabla(this, this, Forma.Rejilla);
  Tabla1->setColumns(Forma.Columnas);
  // No buttons: the bar only reads the document chosen.
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"),
                   .Fichero = 6,
                   .Botones = DescripcionBotones(QStringList(), QStringList()),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Ejercicio,
                   .CampoClaveSegunda = Serie,
                   .CampoClaveTercera = Documento,
                   .Construir = true});
  if (Forma.NoInicializar) Barra1->setNoInicializar(true);
  Barra1->OnDespuesdeLeer = [this](QObject*) { Barra1DespuesdeLeer(); };
  Ejercicio->OnSalidaconCambio = [this](QObject*) { EjercicioSalidaconCambio(); };
  Serie->OnSalidaconCambio = [this](QObject*) { SerieSalidaconCambio(); };
  CerrarConEscape(this);
  OnShow = MostrarVentana;
  Loaded();
}

void TDialogoBusquedaDocumento::Proponer() {
  if (!duena) return;
  Barra1->Inicializar(false, false);
  Ejercicio->setText(*valores.Ejercicio);
  Serie->setText(*valores.Serie);
  // Leaving the second key lists the documents of that period and series.
  Barra1->SalidaCampoClave(2, Barra1);
  Tabla1->setFocus();
}

void TDialogoBusquedaDocumento::EjercicioSalidaconCambio() {
  if (!duena) return;
  // The period's key exit cleared the series: the last one used comes
  // back, and the grid lists the new period in it.
  Serie->setText(*valores.Serie);
  Barra1->SalidaCampoClave(2, Barra1);
}

void TDialogoBusquedaDocumento::SerieSalidaconCambio() {
  if (duena) *valores.Serie = Serie->Text().trimmed();
}

void TDialogoBusquedaDocumento::Barra1DespuesdeLeer() {
  if (!duena || Barra1->Insertar || Documento->Ve() == 0) return;
  *valores.Ejercicio = Ejercicio->Text().trimmed();
  *valores.Serie = Serie->Text().trimmed();
  *valores.Documento = static_cast<int>(Documento->Ve());
  Close();
}
