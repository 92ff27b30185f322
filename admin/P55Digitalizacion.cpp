/*
 * Fills the digitisation dialog from screen 55's carriers, or from the loaded company parameters
 * when one of a fixed set of other screens opened it. Record 1 is read first, then the fields are
 * filled and the modification mark is cleared. A save writes the fields to file 12 and to the
 * workstation's configuration, then reloads the parameters. Closing without a save hands the
 * values to screen 55, or drops them if another screen opened the dialog.
 */
#include "admin/P55Digitalizacion.h"

#include <QGroupBox>
#include <QShowEvent>

#include "accounting/ParametrosEmpresa.h"
#include "accounting/ParametrosProtegidos.h"
#include "admin/P55.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "controls/Ruta.h"
#include "platform/scan/FuentesEscaneo.h"
#include "recordbar/Barra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// A ticked box holds "*" and an unticked one the empty string, so the boolean parameters take that
// form before they reach a check box.
QString Marca(bool Valor) { return Valor ? QStringLiteral("*") : QString(); }

}  // namespace

TF55Digitalizacion::TF55Digitalizacion(QWidget* Propietario) : TDialogoParametros(Propietario) {
  AbrirPantallaParametros(this, QStringLiteral("F55Digitalizacion"),
                          QStringLiteral("Parametrización de la Digitalización"), 520, 420, Barra1, Codigo);
  auto* g = new QGroupBox(QStringLiteral("Apartados de digitalización"), this);
  g->setGeometry(10, 45, 500, 150);
  int top = 20;
  // The lambda shares top by reference, so the order of the calls is the order on screen: rows at
  // 20, 45, 70, 95 and 120.
  auto marca = [&](const char* nombre, const char* titulo) {
    TEntrada* e = CrearMarcaParametros(this, g, nombre, 10, top, titulo, 220);
    top += 25;
    return e;
  };
  EmpresasDig = marca("EmpresasDig", "Documento de la Empresa");
  AsientosDig = marca("AsientosDig", "Introducción de Asientos");
  EmitidasDig = marca("EmitidasDig", "Facturas Expedidas");
  RecibidasDig = marca("RecibidasDig", "Facturas Recibidas");
  TesoreriaDig = marca("TesoreriaDig", "Introducción de Tesorería");
  auto* r = new QGroupBox(QStringLiteral("Ruta Documentos"), this);
  r->setGeometry(10, 200, 500, 50);
  RutaDocumentos = new TRuta(this, r,
                             {.Name = QStringLiteral("RutaDocumentos"), .Left = 10, .Top = 20, .Barra = 1,
                              .Titulo = QString(), .TituloEsp = 0, .LongitudEdit = 80, .WidthEntrada = 440});
  RutaDocumentos->setToolTip(QStringLiteral("Ruta de grabación de documentos"));
  auto* c = new QGroupBox(QStringLiteral("Configuración por puesto de trabajo"), this);
  c->setGeometry(10, 255, 500, 120);
  Escaner = new TEntrada(this, c,
                         {.Name = QStringLiteral("Escaner"), .Left = 10, .Top = 20, .Barra = 1,
                          .TipoEntrada = TeOpciones, .Tipo = Entero, .Titulo = QStringLiteral("Escaner"),
                          .TituloEsp = 80, .ComboWidth = 380});
  VentanaConfig = new TEntrada(
      this, c,
      {.Name = QStringLiteral("VentanaConfig"), .Left = 10, .Top = 46, .Barra = 1, .TipoEntrada = TeCheck,
       .Titulo = QStringLiteral("Visualizar ventana de configuración al realizar el escaneo"), .TituloEsp = 400,
       .StopenCheck = true});
  RutaImportacion = new TRuta(this, c,
                              {.Name = QStringLiteral("RutaImportacion"), .Left = 10, .Top = 72, .Barra = 1,
                               .Titulo = QStringLiteral("Ruta importación de escaneos"), .TituloEsp = 180,
                               .LongitudEdit = 80, .WidthEntrada = 260});
  NombreEscaner = new TEntrada(this, c,
                               {.Name = QStringLiteral("NombreEscaner"), .Barra = 1, .LongitudEdit = 150,
                                .Visible = false});
  AplicarBarra(EmpresasDig);

  // The scanning sources, in the order the library reports them.
  const TFuentesEscaneo f = ListarFuentesEscaneo();
  // Neither state stops the dialog: after the warning the combo is filled with whatever names came
  // back.
  if (f.Estado == TFuentesEscaneo::SinBiblioteca)
    MensajeAviso(QStringLiteral("El Escaner no esta instalado"));
  else if (f.Estado == TFuentesEscaneo::SinIniciar)
    MensajeAviso(QStringLiteral("El escaner no esta encendido"));
  fuentes = f.Nombres;
  Escaner->setItems(fuentes);
  Loaded();
}

bool TF55Digitalizacion::DesdeOtraPantalla() const {
  // FichaOrigen 0 and any number not listed count as screen 55, so another screen that opens the
  // dialog needs its number here to start from the loaded parameters.
  switch (FichaOrigen) {
    case 6: case 7: case 8: case 91: case 117: case 180: return true;
    default: return false;
  }
}

void TF55Digitalizacion::PrimeraVez() {
  Codigo->setValor(1);
  // The key must hold 1 before its exit runs, since that exit reads the record. The mark is
  // cleared last so that filling the fields does not count as a user's change.
  Barra1->SalidaCampoClave(1, Codigo);
  LeerOpcionesDigitalizacion();
  Barra1->setHayModificacion(false);
  SehaGrabado = false;
}

void TF55Digitalizacion::LeerOpcionesDigitalizacion() {
  const QList<TEntrada*> marcas{EmpresasDig, AsientosDig, EmitidasDig, RecibidasDig, TesoreriaDig};
  if (DesdeOtraPantalla()) {
    const TParametrosActual& p = ParametrosActual();
    // Paired with marcas by position, so both lists must keep the same order.
    const bool valores[] = {p.EmpresasDig, p.AsientosDig, p.EmitidasDig, p.RecibidasDig, p.TesoreriaDig};
    for (int i = 0; i < marcas.size(); ++i) marcas[i]->setValor(Marca(valores[i]));
    RutaDocumentos->setValor(p.RutaGestionDocumental);
    Escaner->setValor(p.NumeroEscaner);
    NombreEscaner->setValor(p.NombreEscaner);
    VentanaConfig->setValor(Marca(p.VentanaConfigEscaner));
    RutaImportacion->setValor(p.RutaImportacionImagenes);
    // The disabled fields keep the values just loaded, and a save still writes them to records 3
    // and 35.
    if (SoloEscaner) {
      for (TEntrada* e : marcas) e->setEnabled(false);
      RutaDocumentos->setEnabled(false);
    }
    return;
  }
  TF55* p = Parametros();
  if (!p) return;
  const QList<TEntrada*> origen{p->EmpresasDig, p->AsientosDig, p->EmitidasDig, p->RecibidasDig, p->TesoreriaDig};
  for (int i = 0; i < marcas.size(); ++i) marcas[i]->setValor(origen[i]->Valor());
  RutaDocumentos->setValor(p->RutaDocumentos->Valor());
  RutaImportacion->setValor(p->RutaImportacionDocumentos->Valor());
  NombreEscaner->setValor(p->NombreEscaner->Valor());
  // An empty carrier converts to 0, which NombreFuente takes as no scanner chosen.
  Escaner->setValor(p->NumeroEscaner->Valor().toInt());
  VentanaConfig->setValor(p->PantallaConfiguracionEscaneo->Valor());
}

QString TF55Digitalizacion::NombreFuente() const {
  const int n = Escaner->Valor().toInt();
  // The scanner number counts from 1 and the list from 0: with two sources, 2 gives fuentes.at(1),
  // while 0 or 3 gives an empty name. A stored number can exceed the sources found this time,
  // hence the upper check.
  if (n <= 0 || n > fuentes.size()) return QString();
  return fuentes.at(n - 1);
}

void TF55Digitalizacion::DevolverOpcionesDigitalizacion() {
  NombreEscaner->setValor(NombreFuente());
  if (DesdeOtraPantalla()) return;
  TF55* p = Parametros();
  if (!p) return;
  const QList<TEntrada*> marcas{EmpresasDig, AsientosDig, EmitidasDig, RecibidasDig, TesoreriaDig};
  const QList<TEntrada*> destino{p->EmpresasDig, p->AsientosDig, p->EmitidasDig, p->RecibidasDig, p->TesoreriaDig};
  for (int i = 0; i < marcas.size(); ++i) destino[i]->setValor(marcas[i]->Valor());
  p->RutaDocumentos->setValor(RutaDocumentos->Valor());
  p->RutaImportacionDocumentos->setValor(RutaImportacion->Valor());
  p->NombreEscaner->setValor(NombreEscaner->Valor());
  p->NumeroEscaner->setValor(Escaner->Valor().toInt());
  p->PantallaConfiguracionEscaneo->setValor(VentanaConfig->Valor());
}

void TF55Digitalizacion::Barra1OtrosProcesos() {
  const auto fallo = [] { throw ErrorBaseDatos(QStringLiteral("No se puede grabar el registro en el fichero 12")); };
  // A failed write throws, so nothing after it runs: if record 3 fails, neither record 35 nor the
  // scanner settings are written.
  if (!GrabarRegistroParametros(3, {QStringLiteral("PERCON")}, {RutaDocumentos->Valor().toString()})) fallo();
  QStringList valores;
  for (TEntrada* e : {EmpresasDig, AsientosDig, EmitidasDig, RecibidasDig, TesoreriaDig})
    valores << e->Valor().toString();
  // Values and columns match by position: EmpresasDig goes to SOPIV1 and TesoreriaDig, the fifth,
  // to REPIV1.
  if (!GrabarRegistroParametros(35,
                                {QStringLiteral("SOPIV1"), QStringLiteral("SOPIV2"), QStringLiteral("SOPIV3"),
                                 QStringLiteral("SOPIV4"), QStringLiteral("REPIV1")},
                                valores))
    fallo();
  const QString nombre = NombreFuente();
  NombreEscaner->setValor(nombre);
  GrabarEscanerPuesto(Escaner->Valor().toInt(), nombre, VentanaConfig->Valor().toString(),
                      RutaImportacion->Valor().toString());
  // Runs after the writes, so that the parameters in memory pick up the new values.
  LeerParametrosEmpresa();
}

void TF55Digitalizacion::FormClose() {
  if (!SehaGrabado) DevolverOpcionesDigitalizacion();
  // The mark passes to screen 55's master bar so that the values handed back count as pending
  // there.
  if (Barra1->HayModificacion() && !DesdeOtraPantalla())
    if (TF55* p = Parametros()) p->Barra1->setHayModificacion(true);
}
