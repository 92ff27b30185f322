#include "ledger/DocumentoAdjunto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

#include "accounting/ParametrosEmpresa.h"
#include "app/Aplicacion.h"
#include "app/DatosPrincipal.h"
#include "app/VisorPDF.h"
#include "common/FuncionesComunes.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "controls/VisorDocumento.h"
#include "ledger/BotonesLedger.h"
#include "platform/win/Rutas.h"
#include "recordbar/Barra.h"

QString TemporalesDocumento() {
  TAplicacion* a = ObtenerAplicacion();
  return a ? RutaPlataforma(a->RutaTemporales) : QString();
}

bool NombrePlanoDocumento(const QString& Nombre) {
  return !Nombre.isEmpty() && Nombre != QLatin1String(".") && Nombre != QLatin1String("..") &&
         !Nombre.contains(QLatin1Char('/')) && !Nombre.contains(QLatin1Char('\\'));
}

QStringList BotonesPanelDocumento(const QString& Nuevo) {
  return BotonesFuncionesLedger({{1, QStringLiteral("Escaner*Escanear")},
                                 {2, QStringLiteral("Abrir*Cargar Fichero")},
                                 {3, QStringLiteral("Nuevo*") + Nuevo},
                                 {4, QStringLiteral("Impresora*Imprimir Documento")},
                                 {6, QStringLiteral("ZoomMenos*- Zoom")},
                                 {7, QStringLiteral("ZoomMas*+ Zoom")},
                                 {9, QStringLiteral("Adobe*Abrir Documento con programa externo")}});
}

void VaciarVisorDocumento(TVisorDocumento* Visor, TBarra* Barra) {
  if (Visor) Visor->Vaciar();
  for (int f : {4, 6, 7, 9}) Barra->DesactivarIcono(f);
}

void ActivarVisorDocumento(TVisorDocumento* Visor, TBarra* Barra) {
  QString hint;
  switch (Visor->Tipo()) {
    case TVisorDocumento::Pdf: hint = QStringLiteral("Ver documento"); break;
    case TVisorDocumento::Imagen: hint = QStringLiteral("Ver imagen"); break;
    case TVisorDocumento::Word: hint = QStringLiteral("Abrir Documento Word"); break;
    case TVisorDocumento::Excel: hint = QStringLiteral("Abrir Documento Excel"); break;
    case TVisorDocumento::Ninguno: break;
  }
  for (int f : {4, 6, 7, 9}) Barra->ActivarIcono(f);
  if (QToolButton* b = Barra->Icono(9)) b->setToolTip(hint);
}

void PrepararDocumento(TFIcheroGD& F, const QString& Destino, const QString& Extension, const QString& Carpeta,
                       const QString& Temporal) {
  F.RutaGD = ParametrosActual().RutaGestionDocumental;
  F.FicheroDestino = Destino;
  F.ExtensionDestino = Extension;
  F.CarpetaDestino = Carpeta;
  if (NombrePlanoDocumento(F.FicDocumentoTemporal))
    QFile::remove(QDir(TemporalesDocumento()).filePath(F.FicDocumentoTemporal));
  F.FicDocumentoTemporal = Temporal.isEmpty() ? QString() : Temporal + Extension;
}

bool MoverEscaneadoDocumento(const TFIcheroGD& F) {
  const QString temporales = TemporalesDocumento();
  const QString escaneado = DatosPrincipal().FicheroTempDigitalizacion;
  if (F.FicDocumentoTemporal.isEmpty() || !NombrePlanoDocumento(escaneado) ||
      !QFileInfo::exists(QDir(temporales).filePath(escaneado)))
    return false;
  const QString destino = QDir(temporales).filePath(F.FicDocumentoTemporal);
  if (QFileInfo::exists(destino)) QFile::remove(destino);
  return QFile::rename(QDir(temporales).filePath(escaneado), destino);
}

bool CopiarElegidoDocumento(const TFIcheroGD& F, const QFileInfo& Elegido) {
  return !F.FicDocumentoTemporal.isEmpty() &&
         CopiarFichero(Elegido.absolutePath(), Elegido.fileName(), TemporalesDocumento(), true,
                       F.FicDocumentoTemporal) == 0;
}

void ImprimirVisorDocumento(TVisorDocumento* Visor) {
  if (Visor->Tipo() == TVisorDocumento::Word || Visor->Tipo() == TVisorDocumento::Excel)
    MensajeAviso(QStringLiteral("No se puede imprimir este documento desde el programa"),
                 QStringLiteral("Ábralo con el programa externo para imprimirlo"));
  else
    Visor->Imprimir();
}

void AbrirVisorDocumento(TVisorDocumento* Visor, const QString& Titulo, TFIcheroGD& F) {
  const QString ruta = Visor->Fichero();
  if (ruta.isEmpty()) return;
  if (Visor->Tipo() == TVisorDocumento::Pdf) {
    TDatosVisorPDF d;
    InicializarDatosVisorPDF(d);
    d.FicheroPDF = ruta;
    d.Mail = true;
    d.Acrobat = true;
    d.TitVentana = Titulo;
    d.Asunto = d.TitVentana;
    d.DirMail = ParametrosActual().EMail;
    MostrarVisorPDF(d);
    return;
  }
  if (Visor->Tipo() == TVisorDocumento::Word || Visor->Tipo() == TVisorDocumento::Excel) F.CambiadoGrafico = true;
  AbrirDocumentoEscritorio(ruta);
}

void GrabarDocumentoAdjunto(TFIcheroGD& F, const QString& Destino, const QString& GesDoc, const QString& Carpeta,
                            QStringList& Avisos) {
  F.RutaGD = ParametrosActual().RutaGestionDocumental;
  F.FicheroDestino = Destino;
  F.CarpetaDestino = Carpeta;
  F.FicheroDestinoGesDoc = GesDoc;
  F.ExtensionDestinoGesDoc = F.ExtensionDestino;
  if (F.BorradoGrafico) {
    if (!GrabarFicheroGD(F, 0)) Avisos << QStringLiteral("Error al borrar el Documento");
  } else if (F.FicheroDestino.isEmpty() || !GrabarFicheroGD(F, 1)) {
    Avisos << QStringLiteral("Error al guardar el Documento");
  }
}

void BorrarDocumentoAdjunto(TFIcheroGD& F, QStringList& Avisos) {
  F.RutaGD = ParametrosActual().RutaGestionDocumental;
  if (!GrabarFicheroGD(F, 0)) Avisos << QStringLiteral("Error al borrar el Documento");
}

void MostrarAvisosDocumento(QStringList& Avisos) {
  const QStringList avisos = Avisos;
  Avisos.clear();
  for (const QString& a : avisos) MensajeAviso(a);
}
