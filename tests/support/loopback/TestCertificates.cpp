/*
 * Makes a fresh certificate authority and a server certificate signed by it, all in memory, for
 * HTTPS on 127.0.0.1. The constructor generates both key pairs, builds the certificates through
 * one helper and keeps them as PEM text along with the server's key. Any failing step that is
 * checked throws. The authority's private key is not kept, so it signs nothing after construction.
 */
#include "support/loopback/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace testsupport {
namespace {
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

Key NewKey() {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Check(key != nullptr, "key");
    return key;
}

// The issuer is needed for extensions derived from its key. X509_add_ext stores a copy, so the
// extension made here is freed afterwards.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr, "extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for the subject's key, valid from a day ago for a day; self-signed without issuer.
Cert NewCert(const char* commonName, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, long serial) {
    Cert cert(X509_new(), X509_free);
    // The field counts from zero: 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // Both offsets are seconds from now, so the certificate is valid from one day back to one day
    // ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -86400);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    X509_set_pubkey(cert.get(), key);
    X509* signer = issuer ? issuer : cert.get();
    // This must follow the public key, which it hashes, and precede the authority identifier: a
    // self-signed certificate is its own signer, and that identifier is taken from this one.
    AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    if (issuer) {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // Clients that connect by IP address compare it with this entry.
        AddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1");
    } else {
        AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last, since the signature covers all the fields and extensions set above.
    Check(X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0, "signature");
    return cert;
}

template <class Write>
std::string ToPem(Write write) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    Check(write(bio.get()) == 1, "PEM");
    char* data = nullptr;
    // The data still belongs to the BIO, so it is copied into the string before the BIO is freed.
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<size_t>(length));
}
}  // namespace

TestCertificates::TestCertificates() {
    // Shared by all objects, so serials do not repeat within a process: the first object uses 1
    // and 2, the next 3 and 4.
    static long serial = 1;
    const Key caKey = NewKey();
    const Cert ca = NewCert("Kettlewise test CA", caKey.get(), nullptr, caKey.get(), serial++);
    const Key serverKey = NewKey();
    const Cert server = NewCert("127.0.0.1", serverKey.get(), ca.get(), caKey.get(), serial++);
    m_caPem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, ca.get()); });
    m_serverCertPem = ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, server.get()); });
    m_serverKeyPem = ToPem(
        [&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

bool TestCertificates::WriteCaFile(const std::string& path) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << m_caPem;
    // Flushing first brings out write errors still hidden by the buffer; a file that could not be
    // opened also gives false.
    return static_cast<bool>(out.flush());
}

}  // namespace testsupport
