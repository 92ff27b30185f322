#include "app/GeneracionPDF.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMap>

#include "app/InformesRave.h"
#include "data/TablasMemoria.h"
#include "platform/db/ClientDataSet.h"
#include "platform/report/MaquetaInforme.h"
#include "platform/report/ModeloInforme.h"
#include "platform/report/RenderizadorInforme.h"
#include "platform/win/Rutas.h"

TClientDataSet* CrearTablaPaginasPDF(const QString& Nombre) {
  TClientDataSet* t = CrearTablaMemoria(Nombre, QStringLiteral("I_LIN*,S200_RUTA"));
  t->Open();
  return t;
}

void AnadirPaginaPDF(TClientDataSet* Paginas, int Linea, const QString& Ruta) {
  Paginas->Append();
  Paginas->FieldByName(QStringLiteral("LIN"))->setValue(Linea);
  Paginas->FieldByName(QStringLiteral("RUTA"))->setValue(Ruta);
  Paginas->Post();
}

bool GenerarPDFPaginas(TClientDataSet* Paginas, const QString& Fichero) {
  if (!Paginas || Paginas->IsEmpty() || Fichero.isEmpty()) return false;
  const QString definicion = FicheroDefinicionRave(QString(), QStringLiteral("GenerarPDF"));
  if (definicion.isEmpty() || !QFileInfo(definicion).isFile()) return false;
  std::unique_ptr<TProyectoInforme> proyecto = LeerDefinicionInforme(definicion);
  TInformeDefinido* informe = proyecto ? proyecto->Informe(QStringLiteral("GenerarPDF")) : nullptr;
  const TPaginaInforme* modelo = informe ? informe->Pagina(QStringLiteral("Pagina1")) : nullptr;
  if (!modelo) return false;
  int imagenModelo = -1;
  for (int i = 0; i < modelo->Elementos.size(); ++i) {
    const TElementoInforme& e = modelo->Elementos.at(i);
    if (e.Nombre.compare(QLatin1String("RUTA"), Qt::CaseInsensitive) == 0 &&
        (e.Tipo == TTipoElemento::ImagenJPEG || e.Tipo == TTipoElemento::ImagenBMP))
      imagenModelo = i;
  }
  if (imagenModelo < 0) return false;
  // The rows in page-number order, whatever order they were added in.
  QMap<qlonglong, QString> rutas;
  for (Paginas->First(); !Paginas->Eof(); Paginas->Next())
    rutas.insert(Paginas->FieldByName(QStringLiteral("LIN"))->AsInteger(),
                 Paginas->FieldByName(QStringLiteral("RUTA"))->AsString().trimmed());
  TInformeDefinido salida;
  salida.Nombre = informe->Nombre;
  int n = 0;
  for (const QString& ruta : std::as_const(rutas)) {
    QImageReader lector(RutaPlataforma(ruta));
    lector.setDecideFormatFromContent(true);
    const QImage imagen = lector.read();
    if (imagen.isNull()) return false;
    TPaginaInforme pagina = *modelo;
    pagina.Nombre = QStringLiteral("Pagina%1").arg(++n);
    TElementoInforme& e = pagina.Elementos[imagenModelo];
    // The picture fitted into the item's box, keeping its proportions.
    const QSizeF caja(e.Ancho, e.Alto);
    const QSizeF ajustada = QSizeF(imagen.size()).scaled(caja, Qt::KeepAspectRatio);
    e.Ancho = ajustada.width();
    e.Alto = ajustada.height();
    e.Imagen = imagen;
    salida.Paginas << pagina;
    salida.Orden << pagina.Nombre;
  }
  return EscribirPdfInforme(MaquetarInforme(salida), RutaPlataforma(Fichero));
}
