#include "ledger/closing/PantallaLineasAsiento.h"

#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include "app/Aplicacion.h"
#include "app/PasoPantalla.h"
#include "controls/Entrada.h"
#include "controls/Tabla.h"
#include "data/LeerCampos.h"
#include "data/LocalizarRegistros.h"
#include "data/TablasMemoria.h"
#include "ledger/CamposLedger.h"
#include "platform/db/ClientDataSet.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/EntradaConsulta.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

TEntrada* CampoImporte(TFormulario* f, const char* Nombre, int Barra, const char* Campo, const QString& Titulo,
                       int Left, int Top, bool Activo) {
  return new TEntrada(f, f,
                      {.Name = QString::fromLatin1(Nombre), .Left = Left, .Top = Top, .Barra = Barra,
                       .Field = QString::fromLatin1(Campo), .Tipo = Importe, .LongitudEdit = 15, .Titulo = Titulo,
                       .TituloEsp = 80, .EdicionWidth = 110, .NoGrabar = !Activo, .Enabled = Activo});
}

}  // namespace

QLabel* TPantallaLineasAsiento::ConstruirLineas(int LeftBotonAsiento, const TFormaLineas& Forma) {
  BotonAsiento = new QPushButton(QStringLiteral("?"), this);
  BotonAsiento->setObjectName(QStringLiteral("BotonAsiento"));
  BotonAsiento->setGeometry(LeftBotonAsiento, 118, 24, 22);
  // A button for the mouse beside the fields: Tab never stops on it, so
  // nothing typed is lost there, and a click leaves the focus where it was.
  BotonAsiento->setFocusPolicy(Qt::NoFocus);
  BotonAsiento->hide();
  Barra2 = new TBarra(this, this, {.Name = QStringLiteral("Barra2")});
  Linea = new TEntrada(this, this,
                       {.Name = QStringLiteral("Linea"), .Barra = 2, .Field = QStringLiteral("LIN"), .Tipo = Entero,
                        .Visible = false});
  Nombre = new TEntrada(this, this,
                        {.Name = QStringLiteral("Nombre"), .Barra = 2, .Field = QStringLiteral("NOMCTA"),
                         .LongitudEdit = Forma.LongitudNombre, .Visible = false});
  Subcuenta = new TEntradaConsulta(this, this,
                                   {.Name = QStringLiteral("Subcuenta"),
                                    .Left = 10,
                                    .Top = 160,
                                    .Barra = 2,
                                    .Field = QStringLiteral("CTA"),
                                    .Obligatorio = true,
                                    .FicheroSalida = FicheroSubcuentas,
                                    .CampoEntrada1 = QStringLiteral("COD"),
                                    .CampoSalida1 = QStringLiteral("NOM"),
                                    .CamposGrid = Forma.CamposGrid,
                                    .SQLGrid = Forma.Filtro,
                                    .Caracteres = QStringLiteral("0123456789"),
                                    .LongitudEdit = 12,
                                    .Titulo = QStringLiteral("Subcuenta"),
                                    .TituloEsp = 100});
  CampoDebe = CampoImporte(this, Forma.NombreDebe, 2, "SALDEU", Forma.TituloDebe, 10, 188, true);
  if (!Forma.AyudaDebe.isEmpty()) CampoDebe->setToolTip(Forma.AyudaDebe);
  CampoHaber = CampoImporte(this, Forma.NombreHaber, 2, "SALACR", Forma.TituloHaber, 250, 188, true);
  if (!Forma.AyudaHaber.isEmpty()) CampoHaber->setToolTip(Forma.AyudaHaber);
  Tabla1 = new TTabla(this, this, {.Name = QStringLiteral("Tabla1"), .Left = 10, .Top = 220, .Width = 670, .Lineas = 12});
  Tabla1->setColumns({{QStringLiteral("CTA"), QStringLiteral("Subcuenta"), 100, Qt::AlignLeft},
                      {QStringLiteral("NOMCTA"), Forma.ColumnaNombre, 300, Qt::AlignLeft},
                      {QStringLiteral("SALDEU"), Forma.ColumnaDebe, 110, Qt::AlignRight},
                      {QStringLiteral("SALACR"), Forma.ColumnaHaber, 110, Qt::AlignRight}});
  // The balances read as amounts, as the totals below them do.
  Tabla1->setColumnas(QStringLiteral("2,M,3,M"));
  QLabel* totales = nullptr;
  if (Forma.TopEtiquetaTotales != 0) {
    totales = new QLabel(QStringLiteral("_______________ TOTALES _______________"), this);
    totales->setObjectName(QStringLiteral("EtiquetaTotales"));
    totales->setGeometry(10, Forma.TopEtiquetaTotales, 400, 18);
  }
  TotalDebe = CampoImporte(this, "TotalDebe", 1, "", QStringLiteral("Debe"), 10, Forma.TopTotales, false);
  TotalHaber = CampoImporte(this, "TotalHaber", 1, "", QStringLiteral("Haber"), 230, Forma.TopTotales, false);
  Descuadre = CampoImporte(this, "Descuadre", 1, "", QStringLiteral("DESCUADRE"), 450, Forma.TopTotales, false);
  return totales;
}

void TPantallaLineasAsiento::EnlazarLineas(const QString& NombreTemporal, const QString& Definicion) {
  Subcuenta->OnAntesdeLeer = [this](QObject*) { ExpandirSubcuentaLedger(Subcuenta); };
  Subcuenta->OnSalidaconCambio = [this](QObject*) {
    const QString codigo = Subcuenta->Valor().toString().trimmed();
    if (codigo.isEmpty() || !LocalizarRegistro(FicheroSubcuentas, codigo)) return;
    QVariant v;
    LeerCampo(FicheroSubcuentas, QStringLiteral("NOM"), v);
    Nombre->setText(v.toString().trimmed());
  };
  CampoDebe->OnSalidaconCambio = [this](QObject*) { GrabarLinea(); };
  CampoHaber->OnExit = [this](QObject*) { GrabarLinea(); };
  QObject::connect(BotonAsiento, &QPushButton::clicked, this, [this] { AbrirAsientoGenerado(); });
  OnShow = MostrarVentana;
  CierreConTemporalLedger(this, FicheroTemporal, NumeroTemporal);
  FicheroTemporal = CrearTablaMemoria(NombreTemporal, Definicion);
  if (TAplicacion* a = ObtenerAplicacion()) Barra2->setAplicacion(a);
  Barra2->Aplicar({.Name = QStringLiteral("Barra2"),
                   .Botones = BotonesFunciones({QStringLiteral("Borrado*Borrar Subcuenta")}),
                   .Grid = Tabla1,
                   .CampoClavePrimera = Linea,
                   .CampoFoco = Subcuenta,
                   .Ultimo = true,
                   .Construir = true});
  Barra2->AsignarTemporalaBarra(FicheroTemporal, NumeroTemporal);
  Barra2->OnFuncion = [this](QObject*, int) {
    if (Barra2->Insertar) return;
    Barra2->BorradoMaestro(false);
    TotalizarLineas();
  };
  Loaded();
}

void TPantallaLineasAsiento::AbrirAsientoGenerado() {
  AbrirAsientoPaso(Periodo->Valor().toString().trimmed(), Serie->Text().trimmed(), Documento->Valor().toInt());
}

void TPantallaLineasAsiento::GrabarLinea() {
  if (Subcuenta->Valor().toString().trimmed().isEmpty()) return;
  Barra2->Grabacion();
  // Hand edits refresh the totals, so that the unbalanced check and the
  // header's amount use the lines as they stand.
  TotalizarLineas();
}
