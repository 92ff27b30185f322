#include "tax/data/withholding/CertificadosRetenciones.h"

#include <QDir>
#include <QFile>

#include "app/Aplicacion.h"
#include "app/CodigoEmpresa.h"
#include "app/SalidasInformes.h"
#include "common/FuncionesFechas.h"
#include "common/FuncionesNumeros.h"
#include "data/Referencias.h"
#include "platform/win/Rutas.h"
#include "tax/data/ModelosAgencia.h"
#include "tax/data/SalidaBorradores.h"

namespace {

const QString kProyecto = QStringLiteral("MODELOCERTIF");
const QString kDocumentoCorreo = QStringLiteral("CertificadoRetenciones");

QString Item(const char* Base, int n) { return QLatin1String(Base) + QString::number(n); }

void Texto(const QString& Item, const QString& Valor) { TextoBorrador(Item, Valor); }
// Amounts are written only when they are not 0.
void Importe(const QString& Item, double Valor) {
  if (!ImporteNulo(Valor)) TextoBorrador(Item, ImporteBorrador(Valor));
}

// Selects the kind's report, clears its texts and gives it its picture.
void Seleccionar(const QString& Informe, const QString& Imagen) {
  OperacionBorrador(0, kProyecto + QLatin1Char(',') + Informe, QString());
  OperacionBorrador(7, QString(), QString());
  FondoBorrador(kProyecto, Imagen);
}

// The items every kind writes first: the year, the recipient and the payer.
void Identificacion(int Ano, const QString& NIFPerceptor, const QString& NombrePerceptor,
                    const QString& NIFPagador, const QString& NombrePagador) {
  Texto(QStringLiteral("EtiEjercicio"), QString::number(Ano));
  Texto(QStringLiteral("EtiNifPerceptor"), NIFPerceptor);
  Texto(QStringLiteral("EtiNombrePerceptor"), NombrePerceptor);
  Texto(QStringLiteral("EtiNIFPagador"), NIFPagador);
  Texto(QStringLiteral("EtiNombrePagador"), NombrePagador);
}

// The items every kind writes last: the place, the signature date in its
// parts and the signatory.
void Firma(const QString& Poblacion, int Fecha, const QString& Representante) {
  Texto(QStringLiteral("EtiPoblacion"), Poblacion);
  const TPartesFecha f = DescomponerFecha(Fecha);
  if (Fecha > 0) {
    Texto(QStringLiteral("EtiDia"), QString::number(f.Dia));
    Texto(QStringLiteral("EtiMes"), NombreMes(f.Mes, false));
    Texto(QStringLiteral("EtiAno"), QString::number(f.Ano));
  }
  Texto(QStringLiteral("EtiRepresentante"), Representante);
}

// The output by mode on the kind's report: its own pages, but for
// miGrabarPDF the pages the record names (all when it names none).
template <class R>
void Producir(const R& r, const QString& Informe) {
  const QString paginas = r.ModoImpresion == miGrabarPDF ? r.PaginasGrabacion : QString();
  SalidaBorrador(SalidaBorradorConGrabacion(r), Informe, paginas, kDocumentoCorreo, true);
}

// The cycle shared by the kinds: Copias times, the report selected and
// filled by Rellenar, then output.
template <class R, class F>
void Ciclo(const R& r, const QString& Informe, const QString& Imagen, F&& Rellenar) {
  for (int copia = 0; copia < r.Copias; ++copia) {
    Seleccionar(Informe, Imagen);
    Rellenar();
    Producir(r, Informe);
  }
}

// The payer's address and the return's date and office of Modelos 180 and
// 193, between the identification and the signature.
template <class R>
void DatosPagador(const R& r, const QString& EtiFecha, int FechaDeclaracion) {
  DomicilioBorrador({r.ViaPag, r.DomicilioPag, r.NumeroPag, r.EscaleraPag, r.PisoPag, r.PuertaPag, r.TelefonoPag,
                     r.PoblacionPag, r.ProvinciaPag, r.PostalPag});
  Importe(QStringLiteral("EtiDinerario"), r.Dinerario);
  Importe(QStringLiteral("EtiRetenciones"), r.Retenciones);
  Importe(QStringLiteral("EtiEnespecie"), r.EnEspecie);
  Importe(QStringLiteral("EtiACuenta"), r.ACuenta);
  if (FechaDeclaracion != 0) Texto(EtiFecha, FechaATexto(FechaDeclaracion));
  QString oficina;
  NombreAdministracion(r.Administracion, oficina);
  Texto(QStringLiteral("EtiAdministracion"), EnteroATexto(r.Administracion, 5) + QStringLiteral(". ") + oficina);
}

// Prizes and gaming, and forestry uses: one line of five amounts.
void CincoImportes(const RegistroCertificadoRetencionesJuegos& r) {
  Importe(QStringLiteral("EtiImporte"), r.Importe);
  Importe(QStringLiteral("EtiRetencion"), r.Retenciones);
  Importe(QStringLiteral("EtiValoracion"), r.Valoracion);
  Importe(QStringLiteral("EtiEfectuados"), r.Efectuados);
  Importe(QStringLiteral("EtiRepercutidos"), r.Repercutidos);
}

void ImprimirJuegosOAprovechamientos(const RegistroCertificadoRetencionesJuegos& r, const QString& Informe,
                                     const QString& Imagen) {
  Ciclo(r, Informe, Imagen, [&] {
    Identificacion(r.Ano, r.NIFTra, r.NombreTra, r.NIFEmp, r.NombreEmp);
    CincoImportes(r);
    Firma(r.Poblacion, r.Fecha, r.Representante);
  });
}

}  // namespace

// ------------------------------------------------------------ initialisers

void InicializarCertificadoRetencionesTrabajadores(RegistroCertificadoRetencionesTrabajadores& Registro) {
  Registro = RegistroCertificadoRetencionesTrabajadores();
}
void InicializarCertificadoRetencionesProfesionales(RegistroCertificadoRetencionesProfesionales& Registro) {
  Registro = RegistroCertificadoRetencionesProfesionales();
}
void InicializarCertificadoRetencionesJuegos(RegistroCertificadoRetencionesJuegos& Registro) {
  Registro = RegistroCertificadoRetencionesJuegos();
}
void InicializarCertificadoRetencionesAprovechamientos(RegistroCertificadoRetencionesAprovechamientos& Registro) {
  Registro = RegistroCertificadoRetencionesAprovechamientos();
}
void InicializarCertificadoRetencionesImagen(RegistroCertificadoRetencionesImagen& Registro) {
  Registro = RegistroCertificadoRetencionesImagen();
}
void InicializarCertificadoRetenciones180(RegistroCertificadoRetenciones180& Registro) {
  Registro = RegistroCertificadoRetenciones180();
}
void InicializarCertificadoRetenciones193(RegistroCertificadoRetenciones193& Registro) {
  Registro = RegistroCertificadoRetenciones193();
}

// ------------------------------------------------------------ employees

QString NombreGesDocCertificadoTrabajador(const QString& BDatos, int Empresa, int Ano, int Trabajador) {
  if (!CodigoEmpresaValido(BDatos)) return QString();
  const QString nombre = QStringLiteral("%1_%2_NOM_129_CERTIFICADOT_%3_0_%4_0")
                             .arg(BDatos)
                             .arg(Empresa)
                             .arg(Ano)
                             .arg(Trabajador);
  // Built from numbers and a checked code, it is a plain name; checked all
  // the same, as it becomes a path.
  return NombreSimpleInforme(nombre) ? nombre : QString();
}

void ImprimirCertificadoRetencionesTrabajadores(RegistroCertificadoRetencionesTrabajadores r,
                                                bool GestionDocumental) {
  const QString informe = QStringLiteral("C190_1");
  const int pasadas = r.Copias + (GestionDocumental ? 1 : 0);
  for (int pasada = 0; pasada < pasadas; ++pasada) {
    Seleccionar(informe, QStringLiteral("I190_1.JPG"));
    Identificacion(r.Ano, r.NIFTra, r.NombreTra, r.NIFEmp, r.NombreEmp);
    for (int n = 1; n <= 8; ++n) Importe(Item("EtiCasilla", n), r.Casillas[n]);
    for (int k = 1; k <= 4; ++k) {
      // "EtiAno" and a line number hold an arrears year; "EtiAno" alone the
      // year of the signature.
      if (r.AnosAtrasos[k] != 0) Texto(Item("EtiAno", k), QString::number(r.AnosAtrasos[k]));
      Importe(Item("EtiImporteAtrasos", k), r.ImporteAtrasos[k]);
      Importe(Item("EtiRetencionAtrasos", k), r.RetencionAtrasos[k]);
      Importe(Item("EtiReduccionAtrasos", k), r.ReduccionAtrasos[k]);
      Importe(Item("EtiGastosAtrasos", k), r.GastosAtrasos[k]);
    }
    Importe(QStringLiteral("EtiDietas"), r.Dietas);
    Importe(QStringLiteral("EtiOtros"), r.OtrosExentos);
    Firma(r.Poblacion, r.Fecha, r.Representante);
    if (!GestionDocumental || pasada < pasadas - 1) {
      Producir(r, informe);
      continue;
    }
    // The last pass is the document-management copy.
    TAplicacion* a = ObtenerAplicacion();
    const QString carpeta = a ? a->RutaGesDocumental : QString();
    const QString nombre =
        NombreGesDocCertificadoTrabajador(a ? a->BDatos : QString(), r.Empresa, r.Ano, r.Trabajador);
    if (carpeta.isEmpty() || nombre.isEmpty()) continue;
    const QString nota = QDir(RutaPlataforma(carpeta)).filePath(nombre + QStringLiteral("PDF.TXT"));
    if (QFile::exists(nota)) QFile::remove(nota);
    TSalidaBorrador s;
    s.Modo = miGrabarPDF;
    s.RutaGrabacion = carpeta;
    s.FicheroGrabacion = nombre;
    SalidaBorrador(s, informe, r.PaginasGrabacion, kDocumentoCorreo, true);
  }
}

// ------------------------------------------------------------ the other kinds

void ImprimirCertificadoRetencionesProfesionales(RegistroCertificadoRetencionesProfesionales r) {
  Ciclo(r, QStringLiteral("C190_2"), QStringLiteral("I190_2.JPG"), [&] {
    Identificacion(r.Ano, r.NIFTra, r.NombreTra, r.NIFEmp, r.NombreEmp);
    for (int k = 1; k <= 5; ++k) {
      Importe(Item("EtiImporte", k), r.Importes[k]);
      Importe(Item("EtiRetencion", k), r.Retenciones[k]);
      Importe(Item("EtiValoracion", k), r.Valoracion[k]);
      Importe(Item("EtiEfectuados", k), r.Efectuados[k]);
      Importe(Item("EtiRepercutidos", k), r.Repercutidos[k]);
    }
    Firma(r.Poblacion, r.Fecha, r.Representante);
  });
}

void ImprimirCertificadoRetencionesJuegos(RegistroCertificadoRetencionesJuegos r) {
  ImprimirJuegosOAprovechamientos(r, QStringLiteral("C190_3"), QStringLiteral("I190_3.JPG"));
}

void ImprimirCertificadoRetencionesAprovechamientos(RegistroCertificadoRetencionesAprovechamientos r) {
  ImprimirJuegosOAprovechamientos(r, QStringLiteral("C190_4"), QStringLiteral("I190_4.JPG"));
}

void ImprimirCertificadoRetencionesImagen(RegistroCertificadoRetencionesImagen r) {
  Ciclo(r, QStringLiteral("C190_5"), QStringLiteral("I190_5.JPG"), [&] {
    Identificacion(r.Ano, r.NIFTra, r.NombreTra, r.NIFEmp, r.NombreEmp);
    Importe(QStringLiteral("EtiDinerario"), r.Dinerario);
    Importe(QStringLiteral("EtiEnespecie"), r.EnEspecie);
    Importe(QStringLiteral("EtiACuenta"), r.ACuenta);
    Firma(r.Poblacion, r.Fecha, r.Representante);
  });
}

void ImprimirCertificadoRetenciones180(RegistroCertificadoRetenciones180 r) {
  Ciclo(r, QStringLiteral("C180"), QStringLiteral("I180.JPG"), [&] {
    Identificacion(r.Ano, r.NIFPer, r.NombrePer, r.NIFPag, r.NombrePag);
    DatosPagador(r, QStringLiteral("EtiFecha180"), r.Fecha180);
    Firma(r.Poblacion, r.Fecha, r.Representante);
  });
}

void ImprimirCertificadoRetenciones193(RegistroCertificadoRetenciones193 r) {
  Ciclo(r, QStringLiteral("C193"), QStringLiteral("I193.JPG"), [&] {
    Identificacion(r.Ano, r.NIFPer, r.NombrePer, r.NIFPag, r.NombrePag);
    DatosPagador(r, QStringLiteral("EtiFecha193"), r.Fecha193);
    Firma(r.Poblacion, r.Fecha, r.Representante);
  });
}
