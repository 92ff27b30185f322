#include "admin/FormularioRestaurar.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QToolButton>

#include "admin/FormularioContrasena.h"
#include "app/Aplicacion.h"
#include "app/CopiasSeguridad.h"
#include "common/Mensajes.h"
#include "controls/EditVZK.h"
#include "controls/Entrada.h"
#include "platform/win/Rutas.h"

TVentanaRestaurar::TVentanaRestaurar(QWidget* Parent)
    : TVentanaCopia(Parent, QStringLiteral("VentanaRestaurar"), QStringLiteral("Recuperación de copia de seguridad"),
                    QStringLiteral("Indique el fichero de copia de seguridad de la empresa que desea recuperar y "
                                   "pulse Aceptar")) {
  NombreFichero = new TEntrada(this, this,
                               {.Name = QStringLiteral("NombreFichero"), .Left = 8, .Top = 62,
                                .LongitudEdit = 250, .Titulo = QStringLiteral("Fichero"), .TituloEsp = 60,
                                .EdicionWidth = 340});
  NombreFichero->OnSalidaconCambio = [this](QObject*) { NombreFicheroSalidaconCambio(); };

  BotonFichero = new QToolButton(this);
  BotonFichero->setObjectName(QStringLiteral("BotonFichero"));
  BotonFichero->setText(QStringLiteral("..."));
  BotonFichero->setGeometry(420, 62, 28, 22);
  connect(BotonFichero, &QToolButton::clicked, this, [this] { ElegirFichero(); });
}

void TVentanaRestaurar::ElegirFichero() {
  const QString f = DialogoAbrir ? DialogoAbrir(*this)
                                 : QFileDialog::getOpenFileName(this, windowTitle(), CarpetaInicial, Filtro);
  if (f.isEmpty()) return;
  NombreFichero->setText(f);
  NombreFicheroSalidaconCambio();
}

void TVentanaRestaurar::NombreFicheroSalidaconCambio() {
  const QString f = NombreFichero->Text();
  TAplicacion* a = ObtenerAplicacion();
  if (f.isEmpty() || !a) return;
  const QString aviso = TRestauracionCopia(*a).ComprobarFichero(f);
  if (aviso.isEmpty()) return;
  MensajeAviso(aviso);
  NombreFichero->setText(QString());
  NombreFichero->Foco();
}

void TVentanaRestaurar::Aceptar() {
  if (NombreFichero->isAncestorOf(QApplication::focusWidget())) SelectNext();
  const QString f = NombreFichero->Text();
  TAplicacion* a = ObtenerAplicacion();
  if (f.isEmpty() || !a) return;
  TRestauracionCopia restauracion(*a);
  restauracion.PedirClave = [this](QString& Clave) {
    TFormularioContrasena prompt;
    prompt.Tipo = 3;
    prompt.Execute(this);
    Clave = prompt.Contrasena;
    return prompt.Valido;
  };
  try {
    if (restauracion.Restaurar(f)) {
      Restaurada = true;
      // The company opens again with the restored data.
      accept();
    }
  } catch (const std::exception& e) {
    CerrarMensajeProceso();
    MensajeAviso(QString::fromUtf8(e.what()));
  }
}

bool TFormularioRestaurar::Execute(QWidget* Propietario) {
  TVentanaRestaurar ventana(Propietario);
  if (TAplicacion* a = ObtenerAplicacion()) {
    a->PintarCampos(&ventana);
    const QString nombre = NombreFicheroCopia(a->Aplicacion, a->BDatos);
    ventana.CarpetaInicial =
        RutaPlataforma(a->DiscoPrograma + a->RutaRaiz + QStringLiteral("\\") + a->Aplicacion);
    ventana.Filtro = QStringLiteral("Ficheros de copia de seguridad (") + TAplicacion::NombreCortoPrograma(a->Aplicacion) +
                     a->BDatos + QStringLiteral("*.zip)");
    const QString propuesto = QDir(ventana.CarpetaInicial).filePath(nombre);
    if (QFileInfo(propuesto).isFile()) ventana.NombreFichero->setText(propuesto);
  }
  ventana.Loaded();
  ventana.NombreFichero->Foco();
  ventana.exec();
  return ventana.Restaurada;
}
