/*
 * Prints the certificates of a stored return's lines, either one directly to the viewer or the
 * whole return as one document. For the whole return each line is saved as its own PDF in a
 * temporary folder, and the parts are joined by a name pattern and then deleted. That pattern
 * takes in whatever matches in the folder, so the folder has to be emptied before the first part
 * is written.
 */
#include "tax/data/withholding/Certificados193.h"

#include <QDir>
#include <QFileInfo>

#include "accounting/ParametrosEmpresa.h"
#include "app/FuncionesPDF.h"
#include "app/SalidasInformes.h"
#include "common/Mensajes.h"
#include "common/ServiciosEscritorio.h"
#include "platform/rtl/Reloj.h"
#include "platform/win/Rutas.h"
#include "tax/data/withholding/CalculoModelo193.h"
#include "tax/data/withholding/Fichero193.h"

namespace {

const QString kCarpeta = QStringLiteral("C193");
const QString kUnido = QStringLiteral("Certificados193.pdf");

// The files of the certificates' folder, and nothing outside it; Conservar
// keeps the joined document.
void VaciarCarpeta(const QString& Carpeta, bool Conservar) {
  QDir d(Carpeta);
  for (const QString& f : d.entryList(QDir::Files))
    if (!(Conservar && f == kUnido)) d.remove(f);
}

}  // namespace

bool CertificadosDisponibles193() {
  return !BuscarSinMayusculas(RaizInformes(), QStringLiteral("ZIDUDU/MODELOS/MODELOCERTIF/MODELOCERTIF.JSON"))
              .isEmpty();
}

RegistroCertificadoRetenciones193 CertificadoLinea193(const TPerceptor193& l, int Ano, int Fecha193,
                                                      const TParametrosActual& p) {
  RegistroCertificadoRetenciones193 r;
  InicializarCertificadoRetenciones193(r);
  r.Ano = Ano;
  r.Fecha = FechaHoy();
  r.NIFPer = l.NIF;
  r.NombrePer = l.Nombre;
  r.NIFPag = p.CIF;
  r.NombrePag = p.Nombre;
  r.ViaPag = p.TipodeVia;
  r.DomicilioPag = p.Domicilio;
  r.NumeroPag = p.NumeroVia;
  r.EscaleraPag = p.EscaleraVia;
  r.PisoPag = p.PisoVia;
  r.PuertaPag = p.PuertaVia;
  r.TelefonoPag = p.Telefono;
  r.PoblacionPag = p.Poblacion;
  r.ProvinciaPag = p.Provincia;
  r.PostalPag = p.CodigoPostal;
  r.Poblacion = p.Poblacion;
  r.Representante = p.PersonaContacto;
  r.Fecha193 = Fecha193;
  r.Administracion = p.CodigoAdministracion;
  // The same two amounts go to one pair of fields or the other: base 1000 and withholding 190 give
  // EnEspecie 1000 and ACuenta 190 for modality 2, and Dinerario 1000 and Retenciones 190 for any
  // other.
  if (l.Modalidad == 2) {
    r.EnEspecie = l.Base;
    r.ACuenta = l.Retencion;
  } else {
    r.Dinerario = l.Base;
    r.Retenciones = l.Retencion;
  }
  return r;
}

bool ListarCertificados193(int Ano, int TipoDeclaracion, int Fecha193, int Linea) {
  const TParametrosActual& p = ParametrosActual();
  const QList<TPerceptor193> lineas = LeerLineas193(Ano, TipoDeclaracion);
  if (Linea != 0) {
    for (const TPerceptor193& l : lineas)
      if (l.Linea == Linea) {
        RegistroCertificadoRetenciones193 r = CertificadoLinea193(l, Ano, Fecha193, p);
        r.ModoImpresion = miPDF;
        ImprimirCertificadoRetenciones193(r);
        return true;
      }
    return false;
  }
  const QString carpeta = CarpetaTemporalInforme(kCarpeta);
  if (carpeta.isEmpty() || !QDir().mkpath(RutaPlataforma(carpeta))) return false;
  // The report receives the folder unconverted in RutaGrabacion; the QDir and QFile steps work on
  // this converted path.
  const QString local = RutaPlataforma(carpeta);
  // Without this, C4.pdf and C5.pdf from an earlier run of five lines would be joined into a
  // return of three.
  VaciarCarpeta(local, false);
  AbrirMensajeProceso(QStringLiteral("Generando certificados de rentenciones"), true);
  bool cancelado = false;
  for (const TPerceptor193& l : lineas) {
    if (ActualizarMensajeProceso(l.NIF + QStringLiteral(". ") + l.Nombre)) {
      cancelado = true;
      break;
    }
    RegistroCertificadoRetenciones193 r = CertificadoLinea193(l, Ano, Fecha193, p);
    r.PaginasGrabacion = QStringLiteral("Pagina1");
    r.RutaGrabacion = carpeta;
    r.FicheroGrabacion = QStringLiteral("C") + QString::number(l.Linea);
    r.ModoImpresion = miGrabarPDF;
    ImprimirCertificadoRetenciones193(r);
  }
  if (cancelado) {
    CerrarMensajeProceso();
    VaciarCarpeta(local, false);
    return false;
  }
  ActualizarMensajeProceso(QStringLiteral("Generando documento PDF"));
  const QString unido = QDir(local).filePath(kUnido);
  // The joined document's name matches C*.pdf too, so one left in place could be taken in as a
  // part.
  QFile::remove(unido);
  const bool hecho = UnirFicherosPDF(QDir(local).filePath(QStringLiteral("C*.pdf")), unido);
  CerrarMensajeProceso();
  // The parts go; the joined document stays for the viewer until the next run.
  VaciarCarpeta(local, true);
  // Both the joining result and the file itself are checked, so the desktop is not asked to open a
  // document that is not there.
  if (!hecho || !QFileInfo::exists(unido)) return false;
  AbrirDocumentoEscritorio(unido);
  return true;
}
