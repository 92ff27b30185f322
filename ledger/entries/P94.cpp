/*
 * Takes the name of an invoice text file and, on function 1, hands its lines to ImportarFacturas
 * with the saved layout. PrimeraVez proposes the name from that layout and keeps the default
 * series and account, which Barra1Funcion later passes to the import. The outcome stays in
 * Resultado and is then told in messages. With no layout saved, the screen closes as soon as it is
 * first set up.
 */
#include "ledger/entries/P94.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QShowEvent>

#include "accounting/CuentasIVA.h"
#include "accounting/VentanaProceso.h"
#include "common/Errores.h"
#include "common/Mensajes.h"
#include "controls/Entrada.h"
#include "recordbar/Barra.h"
#include "recordbar/BotonesBarra.h"
#include "recordbar/ManejadoresPantalla.h"

namespace {

// No standard buttons; F1 starts the import.
QStringList BotonesF94() { return BotonesFunciones({QStringLiteral("Proceso*Comenzar proceso de Importación")}); }

}  // namespace

TF94::TF94(QWidget* Propietario) : TFormulario(Propietario) {
  setObjectName(QStringLiteral("F94"));
  setWindowTitle(QStringLiteral("Importación Facturas"));
  resize(600, 130);
  Barra1 = new TBarra(this, this, {.Name = QStringLiteral("Barra1")});
  // The name keeps the case typed: the file system tells names apart by it.
  NombreFichero = new TEntrada(this, this,
                               {.Name = QStringLiteral("NombreFichero"), .Left = 10, .Top = 60,
                                .LongitudEdit = 250, .Titulo = QStringLiteral("Nombre del Fichero"),
                                .TituloEsp = 120, .EdicionWidth = 440});
  Barra1->Aplicar({.Name = QStringLiteral("Barra1"), .Botones = BotonesF94(), .CampoFoco = NombreFichero,
                   .Construir = true});
  Barra1->OnFuncion = [this](QObject*, int Funcion) { Barra1Funcion(Funcion); };
  OnShow = MostrarVentana;
  OnClose = ConfirmarCierreVentana;
  Loaded();
}

void TF94::PrimeraVez() {
  // Goes null if the screen is destroyed while a message is up, so Close and Foco are called only
  // after testing it.
  QPointer<TF94> yo(this);
  try {
    TDisenoImportacion diseno;
    if (!LeerDisenoImportacion(diseno)) {
      MensajeAviso(QStringLiteral("Debe primero de Configurar el fichero"));
      if (yo) Close();
      return;
    }
    QString nombre = diseno.Directorio;
    // A separator is added only where one is lacking: "/datos" and "fac.txt" give
    // "/datos/fac.txt", "/datos/" gets no second slash, and an empty folder leaves "fac.txt"
    // alone.
    if (!nombre.isEmpty() && !nombre.endsWith(QLatin1Char('/')) && !nombre.endsWith(QLatin1Char('\\')))
      nombre += QLatin1Char('/');
    nombre += diseno.Fichero;
    if (nombre.size() > 1) NombreFichero->setText(nombre);
    CargarCuentasIVA(true);
    const TDefectosImportacion d = LeerDefectosImportacion();
    SerieEmitidas = d.SerieEmitidas;
    CuentaEmitidas = d.CuentaEmitidas;
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    if (yo) Close();
    return;
  }
  if (yo) NombreFichero->Foco();
}

void TF94::Barra1Funcion(int Funcion) {
  if (Funcion != 1) return;
  QPointer<TF94> yo(this);
  const QString ruta = NombreFichero->Text().trimmed();
  if (ruta.isEmpty() || !QFileInfo(ruta).isFile()) {
    MensajeAviso(QStringLiteral("El fichero indicado no existe"));
    if (yo) NombreFichero->Foco();
    return;
  }
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) {
    MensajeAviso(QStringLiteral("No se puede abrir el fichero"), ruta);
    return;
  }
  const QStringList lineas = LineasFichero(fichero.readAll());
  fichero.close();
  // Cleared before the import, so a run that ends in an exception does not leave the previous
  // run's result behind.
  Resultado = TResultadoImportacion();
  try {
    TDisenoImportacion diseno;
    // Read again on each run, so a layout saved since this screen was opened is the one used.
    if (!LeerDisenoImportacion(diseno)) {
      MensajeAviso(QStringLiteral("Debe primero de Configurar el fichero"));
      return;
    }
    {
      // Lives only in this block: the progress window is gone before the result messages, and also
      // when the import throws.
      const TVentanaProceso ventana(QStringLiteral("Traspasando Facturas"), false);
      Resultado = ImportarFacturas(lineas, diseno, {SerieEmitidas, CuentaEmitidas}, [](int Numero) {
        ActualizarMensajeProceso(QStringLiteral("Linea: ") + QString::number(Numero));
      });
    }
  } catch (const ErrorPrograma& e) {
    MensajeAviso(e.Mensaje());
    return;
  }
  if (!Resultado.Error1.isEmpty()) MensajeAviso(Resultado.Error1, Resultado.Error2);
  if (!Resultado.Rechazadas.isEmpty()) MensajeAyuda(TextoRechazadas(Resultado.Rechazadas), 0, 0);
}
